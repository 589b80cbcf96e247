/*
 * Holds the readers for plain values, vectors, colours and keyed tracks, and the lookup of enum
 * names. Vectors and rotations share ReadNumbers; curves and gradients share ReadKeys, which goes
 * back through Read for the value of each key. Input of the wrong shape ends in Value::Fail, which
 * reports where it was written.
 */
#include "engine/data/read.h"

#include "engine/base/curve.h"
#include "engine/base/text.h"

namespace vf {
namespace {

Vec4 ReadNumbers(const Value& value, int count) {
    // One number fills every component; a list must have exactly `count` items.
    if (value.IsScalar()) return Vec4{value.Float()};
    if (std::ssize(value.Items()) != count) value.Fail(Concat("expected ", count, " numbers"));
    Vec4 numbers;
    for (int i = 0; i < count; ++i) numbers[i] = value.Items()[i].Float();
    return numbers;
}

template <class Key, class T>
void ReadKeys(const Value& value, Loader& loader, std::vector<Key>& keys) {
    keys.clear();
    // A bare value stands for a constant track: one key at time 0.
    if (value.IsScalar()) {
        keys.push_back({0, Read<T>(value, loader)});
        return;
    }
    for (const Value& item : value.Items()) {
        if (item.Items().size() != 2) item.Fail("expected [time, value]");
        const float time = item.Items()[0].Float();
        // Only a step back in time fails: 0, 1, 1 passes, while 0, 2, 1 does not.
        if (!keys.empty() && time < keys.back().time) item.Fail("keys must be in rising order of time");
        keys.push_back({time, Read<T>(item.Items()[1], loader)});
    }
}

}  // namespace

void ReadValue(const Value& value, Loader&, bool& out) { out = value.Bool(); }
void ReadValue(const Value& value, Loader&, int& out) { out = value.Int(); }
void ReadValue(const Value& value, Loader&, float& out) { out = value.Float(); }
void ReadValue(const Value& value, Loader&, double& out) { out = value.Number(); }
void ReadValue(const Value& value, Loader&, std::string& out) { out = value.Text(); }
void ReadValue(const Value& value, Loader&, Vec2& out) { out = ReadNumbers(value, 2); }
void ReadValue(const Value& value, Loader&, Vec3& out) { out = ReadNumbers(value, 3); }
void ReadValue(const Value& value, Loader&, Vec4& out) { out = ReadNumbers(value, 4); }
void ReadValue(const Value& value, Loader&, Quat& out) { out = Euler(ReadNumbers(value, 3)); }

void ReadValue(const Value& value, Loader&, Color& out) {
    if (value.IsList()) {
        const bool hasAlpha = value.Items().size() == 4;
        // Any length other than 4 is checked against 3, so two or five items fail, and three leave
        // alpha at 1.
        const Vec4 channels = ReadNumbers(value, hasAlpha ? 4 : 3);
        out = {channels.r, channels.g, channels.b, hasAlpha ? channels.a : 1};
        return;
    }
    const auto color = value.IsScalar() ? ParseColor(value.Text()) : std::nullopt;
    if (!color) value.Fail("expected a colour such as \"#19D8FF\", in quotes");
    out = *color;
}

void ReadValue(const Value& value, Loader& loader, Curve& curve) {
    // A map marks a smooth curve and holds its keys under `smooth`; a list or a bare number gives
    // a curve that is not smooth.
    curve.smooth = value.IsMap();
    if (curve.smooth && value.Entries().size() != 1) value.Fail("expected only 'smooth'");
    ReadKeys<Curve::Key, float>(curve.smooth ? value.Require("smooth") : value, loader, curve.keys);
}

void ReadValue(const Value& value, Loader& loader, Gradient& gradient) {
    ReadKeys<Gradient::Key, Color>(value, loader, gradient.keys);
}

int ReadEnum(const Value& value, std::span<const EnumEntry> entries) {
    std::string names;
    for (const EnumEntry& entry : entries) {
        if (value.Text() == entry.name) return entry.value;
        // Gathered during the search, so that a failure can list the names that would have been
        // accepted.
        names += Concat(names.empty() ? "" : ", ", entry.name);
    }
    value.Fail(Concat("'", value.Text(), "' is not one of ", names));
}

}  // namespace vf
