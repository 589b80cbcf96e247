#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/data/declare.h"

namespace vf::Quillo {

/// A remote value travels as text and is read as whatever its reader needs.
class RemoteValue {
public:
    RemoteValue() = default;
    static RemoteValue Of(std::string text);
    static RemoteValue Of(double number);
    static RemoteValue Of(bool flag);
    static RemoteValue Of(const char* text) { return Of(std::string(text)); }

    const std::string& Text() const { return text_; }
    bool Bool() const;
    /// 0 for a text that is not a finite number.
    double Double() const;
    /// The number without its fraction.
    std::int64_t Whole() const;

private:
    std::string text_;
};

/// Drops the fraction; a number that does not fit gives the smallest integer.
std::int64_t TruncateToWhole(double number);

using RemoteValues = std::map<std::string, RemoteValue>;

enum class DependencyStatus { Available, Unavailable };
VF_ENUM(DependencyStatus, Available, Unavailable)

struct FetchResult {
    enum class Ending { Finished, Canceled, Faulted };
    enum class Status { Success, Throttled, Error, Pending };

    Ending ending = Ending::Finished;
    Status status = Status::Success;
    std::string throttledUntil;
};

/// The outside service through which the publisher retunes the game without a new build.
/// It answers on the main thread, except where an operation says otherwise.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Answers on a worker thread, from which `AllValues` and `SetDefaults` may be called.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual void SetDefaults(RemoteValues defaults, std::function<void()> onStored) = 0;
    /// Values fetched less than `cacheAge` seconds ago may be used again.
    virtual void Fetch(double cacheAge, std::function<void(const FetchResult&)> onDone) = 0;
    virtual void Activate(std::function<void()> onDone) = 0;

    /// The activated values, over the defaults.
    virtual RemoteValues AllValues() const = 0;
    virtual std::string LastFetchTime() const = 0;
};

}  // namespace vf::Quillo
