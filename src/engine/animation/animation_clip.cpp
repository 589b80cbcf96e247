/*
 * Turns a clip's data into tracks, each a set of curves for one field of one object, and into a
 * time-ordered list of calls. Both "tracks" and "poses" go through TrackFor and AddKey, so they
 * may add to the same curve. Entries may come in whatever order, so Load settles the length and
 * shapes the curves for looping and easing only after the last has been read. Track::Sample then
 * needs nothing but a time.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/text.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

/// A clip needs some length for its progress to be a fraction.
constexpr float kShortestClip = 1e-3f;

// The time is the entry's key, not its value, so the key is put into a value for Float to parse.
float TimeOf(const Value& entry) { return entry.WithText(entry.Key()).Float(); }

// Booleans become 1 or 0 and a leading '#' means a colour; both are tested before Float, which
// expects a number. Only a list is checked against `count`.
Vec4 ReadChannels(const Value& value, int count, Loader& loader) {
    if (value.IsScalar() && (value.Text() == "true" || value.Text() == "false"))
        return Vec4{value.Bool() ? 1.0f : 0.0f};
    if (value.IsScalar() && value.Text().starts_with('#')) return Read<Color>(value, loader).Rgba();
    if (value.IsScalar()) return Vec4{value.Float()};
    if (std::ssize(value.Items()) != count) value.Fail(Concat("expected ", count, " numbers"));
    Vec4 channels;
    for (int i = 0; i < count; ++i) channels[i] = value.Items()[i].Float();
    return channels;
}

// Each channel gets a key at the same time, which is why LastMoment may look at the first channel
// alone.
void AddKey(AnimationClip::Track& track, float seconds, const Value& value, Loader& loader) {
    const Vec4 channels = ReadChannels(value, track.field->Channels(), loader);
    for (int i = 0; i < track.field->Channels(); ++i) {
        auto& keys = track.channels[i].keys;
        // Keeps keys sorted however they were written. A second key at the same time goes after
        // the first.
        keys.insert(std::ranges::upper_bound(keys, seconds, {}, &Curve::Key::time), {seconds, channels[i]});
    }
}

/// Surrounds the keys with those of the turn before and after, so that the seam is as smooth as the rest.
void WrapAround(std::vector<Curve::Key>& keys, float length) {
    // Built apart because the comparisons need the original first and last key. With a length of
    // 2, keys at 0 and 2 become -2, 0, 2, 4: the copies that would land on 0 and 2 are left out,
    // so the seam has no doubled keys.
    std::vector<Curve::Key> wrapped;
    for (const Curve::Key& key : keys) {
        if (key.time - length < keys.front().time) wrapped.push_back({key.time - length, key.value});
    }
    wrapped.insert(wrapped.end(), keys.begin(), keys.end());
    for (const Curve::Key& key : keys) {
        if (key.time + length > keys.back().time) wrapped.push_back({key.time + length, key.value});
    }
    keys = std::move(wrapped);
}

// Repeats the previous value right before each key: (0, a), (1, b) becomes (0, a), (1, a), (1, b).
// There must be at least one key, or size() - 1 would wrap round.
void HoldUntilNext(std::vector<Curve::Key>& keys) {
    // Goes backwards so that an insertion shifts only keys already dealt with.
    for (size_t i = keys.size() - 1; i > 0; --i) {
        keys.insert(keys.begin() + static_cast<long>(i), {keys[i].time, keys[i - 1].value});
    }
}

}  // namespace

VF_DESCRIBE(AnimationClip) { VF_FIELDS(name, length, loop, ease); }

Vec4 AnimationClip::Track::Sample(float seconds) const {
    Vec4 sample;
    for (int i = 0; i < field->Channels(); ++i) sample[i] = channels[i].Evaluate(seconds);
    return sample;
}

void AnimationClip::Load(const Value& source, Loader& loader) {
    // Set before the entries are read, so that a name among them wins.
    name = Split(Path(), '/').back();
    for (const Value& entry : source.Entries()) {
        if (entry.Key() == "tracks") {
            ReadTracks(entry, loader);
        } else if (entry.Key() == "poses") {
            ReadPoses(entry, loader);
        } else if (entry.Key() == "events") {
            ReadEvents(entry);
        } else {
            GetType().RequireField(entry).Read(*this, entry, loader);
        }
    }
    // Zero or less counts as not given. A lone key at 0 gives a length of 0.001, which Playback
    // can divide by.
    if (length <= 0) length = std::max(LastMoment(), kShortestClip);
    // The events are sorted, so checking the last one covers them all.
    if (!events_.empty() && events_.back().seconds > length) events_.back().source.Fail("the clip is over by then");
    // Comes after LastMoment, since wrapping adds keys beyond the end of the clip.
    for (Track& track : tracks_) {
        for (int i = 0; i < track.field->Channels(); ++i) Shape(track.channels[i]);
    }
}

// A key such as "Arm/Hand:Node.rotation" is split at its last dot, so the path may contain dots
// itself.
void AnimationClip::ReadTracks(const Value& tracks, Loader& loader) {
    for (const Value& entry : tracks.Entries()) {
        const std::string_view key = entry.Key();
        const size_t dot = key.rfind('.');
        Track& track = TrackFor(entry, key.substr(0, dot), key.substr(dot + 1));
        // Anything but a map with keyframes is one constant value, held by a single key at 0. No
        // track is left without keys this way.
        if (entry.IsMap() && !entry.Entries().empty()) {
            for (const Value& keyframe : entry.Entries()) AddKey(track, TimeOf(keyframe), keyframe, loader);
        } else {
            AddKey(track, 0, entry, loader);
        }
    }
}

void AnimationClip::ReadPoses(const Value& poses, Loader& loader) {
    for (const Value& object : poses.Entries()) {
        for (const Value& pose : object.Entries()) {
            for (const Value& field : pose.Entries()) {
                AddKey(TrackFor(field, object.Key(), field.Key()), TimeOf(pose), field, loader);
            }
        }
    }
}

void AnimationClip::ReadEvents(const Value& events) {
    for (const Value& entry : events.Entries()) {
        // A lone call is treated as a list of one; all calls in a list share the entry's time.
        for (const Value& call : entry.IsList() ? entry.Items() : std::vector{entry}) {
            events_.push_back({TimeOf(entry), call, CallText::Read(call)});
        }
    }
    // Stable, so that calls at the same moment run in the order in which they were written.
    std::ranges::stable_sort(events_, {}, &TimedCall::seconds);
}

// Finds the track or makes it. The reference holds only until the next new track, which may move
// the vector's elements.
AnimationClip::Track& AnimationClip::TrackFor(const Value& where, std::string_view object, std::string_view fieldName) {
    const auto parts = Split(object, ':');
    const Type* type = parts.size() == 2 ? Type::Find(parts[1]) : nullptr;
    if (!type) where.Fail(Concat("'", object, "' is not a path followed by ':' and a type"));
    const Field* field = type->FindField(fieldName);
    if (!field || field->Channels() == 0) where.Fail(Concat(type->Name(), " has no such field made of numbers"));

    for (Track& track : tracks_) {
        if (track.field == field && track.type == type && track.target.Text() == parts[0]) return track;
    }
    return tracks_.emplace_back(Track{where.WithText(parts[0]), type, field, {}});
}

// Relies on sorted events and on each track having a key. A last event at 1.2 and a last key at
// 0.8 give 1.2.
float AnimationClip::LastMoment() const {
    float last = events_.empty() ? 0 : events_.back().seconds;
    for (const Track& track : tracks_) last = std::max(last, track.channels[0].keys.back().time);
    return last;
}

// Wrapping comes before holding, so that the step across the seam is held too. A single key is
// constant and needs neither.
void AnimationClip::Shape(Curve& curve) const {
    if (curve.keys.size() == 1) return;
    if (loop) WrapAround(curve.keys, length);
    if (ease == Ease::Step) HoldUntilNext(curve.keys);
    curve.smooth = ease == Ease::Smooth;
}

}  // namespace vf
