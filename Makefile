# A thin front for the CMake presets. The programs land in build/.

SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: run build test sanitize sanitize-threads bench format check-format tidy packages clean

run: packages
	cmake --preset default
	cmake --build --preset default --target voltfist
	build/voltfist $(ARGS)

build: packages
	cmake --preset default
	cmake --build --preset default

test: build
	ctest --preset default -j $(JOBS)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

sanitize-threads: packages
	cmake --preset threads
	cmake --build --preset threads --target voltfist_tests
	build/threads/voltfist_tests --gtest_filter='RemoteConfig.*'

bench: build
	build/bench

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages
	cmake --preset default
	JOBS=$(JOBS) scripts/tidy

packages:
	@scripts/install-packages

clean:
	rm -rf build
