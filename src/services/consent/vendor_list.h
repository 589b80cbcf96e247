#pragma once

#include <string>
#include <vector>

// The records of a consent framework's list of advertising partners, for the day the screens are filled from one.

namespace vf::Quillo {

struct GlobalVendorList {
    int gvlSpecificationVersion = 3;
    int vendorListVersion = 1;
    int tcfPolicyVersion = 1;
    std::string lastUpdated;
};

struct Purpose {
    int id = 0;
    std::string name;
    std::string description;
    std::vector<std::string> illustrations;
    bool consentable = false;
    bool rightToObject = false;
};

struct Vendor {
    int id = 0;
    std::string name;
    std::vector<int> purposes, specialPurposes, legIntPurposes, flexiblePurposes, features, specialFeatures;
};

struct DataRetention {
    int stdRetention = 0;
};

struct URL {
    std::string langId;
};

}  // namespace vf::Quillo
