#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace vf {

/// Save entries by id. They stay in the order in which their ids first came, and none is ever
/// removed, so the file's lists only grow at the end.
template <class Entry>
class SaveTable {
public:
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }

    /// The entry of that id, or null. The pointer holds until the next `Put`.
    const Entry* Find(std::string_view id) const {
        const auto found = std::ranges::find(entries_, id, &Entry::id);
        return found == entries_.end() ? nullptr : &*found;
    }

    /// Replaces the entry of the same id, or adds it. Nothing is written to the file.
    void Put(Entry entry) {
        if (!CheckStorable(entry)) return;
        const auto found = std::ranges::find(entries_, entry.id, &Entry::id);
        if (found == entries_.end()) {
            entries_.push_back(std::move(entry));
        } else {
            *found = std::move(entry);
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The ids must all differ.
    void Entries(std::vector<Entry> entries) { entries_ = std::move(entries); }

private:
    std::vector<Entry> entries_;
};

}  // namespace vf
