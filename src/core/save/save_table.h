#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vf {

/// Save entries by id. They stay in the order in which their ids first came, and none is ever
/// removed, so the file's lists only grow at the end.
template <class Entry>
class SaveTable {
public:
    bool Contains(std::string_view id) const { return places_.contains(id); }

    /// The entry of that id, or null. The pointer holds until the next `Put`.
    const Entry* Find(std::string_view id) const {
        const auto found = places_.find(id);
        return found == places_.end() ? nullptr : &entries_[found->second];
    }

    /// Replaces the entry of the same id, or adds it. Nothing is written to the file.
    void Put(Entry entry) {
        if (!CheckStorable(entry)) return;
        const auto [found, isNew] = places_.try_emplace(entry.id, entries_.size());
        if (isNew) {
            entries_.push_back(std::move(entry));
        } else {
            entries_[found->second] = std::move(entry);
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The ids must all differ.
    void Entries(std::vector<Entry> entries) {
        entries_ = std::move(entries);
        places_.clear();
        places_.reserve(entries_.size());
        for (size_t place = 0; place < entries_.size(); ++place) places_.emplace(entries_[place].id, place);
    }

private:
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    std::vector<Entry> entries_;
    /// Where each id is in `entries_`: a save may hold hundreds of thousands of them.
    std::unordered_map<std::string, size_t, IdHash, std::equal_to<>> places_;
};

}  // namespace vf
