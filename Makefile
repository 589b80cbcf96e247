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

# All but the longest playtests. OpenAL's null device lets the real window's game play sound, so that the thread that
# prepares the sounds runs too.
sanitize-threads: packages
	cmake --preset threads
	cmake --build --preset threads
	ctest --preset threads -j $(JOBS)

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
