#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"

namespace vf::fuzz {

/// Damages sample texts at random: by bytes, by stretches, and with the words and numbers that parsers care about.
class Mutator {
public:
    Mutator(std::vector<std::string> samples, uint64_t seed) : samples_(std::move(samples)), random_(seed) {}

    std::string Next();

private:
    void Damage(std::string& text);
    size_t Below(size_t count) { return random_.Next() % count; }

    std::vector<std::string> samples_;
    Random random_;
};

}  // namespace vf::fuzz
