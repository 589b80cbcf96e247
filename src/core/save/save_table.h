#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace vf {

/// Finds entries by id in a list of them. A save may hold hundreds of thousands: the index keeps only their places,
/// spread by the hash of their ids, and at least half of its slots stay empty.
template <class Entry>
class IdIndex {
public:
    /// Indexes every entry. False when two share an id; the index then leads to the first of them.
    bool Build(const std::vector<Entry>& entries, size_t room) {
        size_t size = kFewestSlots;
        while (size < 2 * room) size *= 2;
        slots_.assign(size, kEmpty);
        bool areAllNew = true;
        for (size_t place = 0; place < entries.size(); ++place) {
            std::uint32_t& slot = slots_[SlotOf(entries, entries[place].id)];
            areAllNew = areAllNew && slot == kEmpty;
            if (slot == kEmpty) slot = static_cast<std::uint32_t>(place);
        }
        return areAllNew;
    }

    /// The place of the entry of that id, or of the one to come.
    std::uint32_t& PlaceOf(const std::vector<Entry>& entries, std::string_view id) {
        if (2 * (entries.size() + 1) > slots_.size()) Build(entries, entries.size() + 1);
        return slots_[SlotOf(entries, id)];
    }
    const Entry* Find(const std::vector<Entry>& entries, std::string_view id) const {
        if (slots_.empty()) return nullptr;
        const std::uint32_t place = slots_[SlotOf(entries, id)];
        return place == kEmpty ? nullptr : &entries[place];
    }

    static constexpr std::uint32_t kEmpty = UINT32_MAX;

private:
    static constexpr size_t kFewestSlots = 16;

    /// The slot that holds `id`, or the empty one where it would go.
    size_t SlotOf(const std::vector<Entry>& entries, std::string_view id) const {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = std::hash<std::string_view>{}(id)&mask;; slot = (slot + 1) & mask) {
            const std::uint32_t place = slots_[slot];
            if (place == kEmpty || entries[place].id == id) return slot;
        }
    }

    std::vector<std::uint32_t> slots_;
};

/// Whether no two entries share an id.
template <class Entry>
bool HaveDifferentIds(const std::vector<Entry>& entries) {
    return IdIndex<Entry>().Build(entries, entries.size());
}

/// Save entries by id. They stay in the order in which their ids first came, and none is ever
/// removed, so the file's lists only grow at the end.
template <class Entry>
class SaveTable {
public:
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }

    /// The entry of that id, or null. The pointer holds until the next `Put`.
    const Entry* Find(std::string_view id) const { return index_.Find(entries_, id); }

    /// Replaces the entry of the same id, or adds it. Nothing is written to the file.
    void Put(Entry entry) {
        if (!CheckStorable(entry)) return;
        std::uint32_t& place = index_.PlaceOf(entries_, entry.id);
        if (place == IdIndex<Entry>::kEmpty) {
            place = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back(std::move(entry));
        } else {
            entries_[place] = std::move(entry);
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The ids must all differ.
    void Entries(std::vector<Entry> entries) {
        entries_ = std::move(entries);
        index_.Build(entries_, entries_.size());
    }

private:
    std::vector<Entry> entries_;
    IdIndex<Entry> index_;
};

}  // namespace vf
