#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

using TagList = std::vector<std::string>;

/// An empty list lists nothing.
inline bool ListsTag(const TagList& tags, std::string_view tag) { return std::ranges::find(tags, tag) != tags.end(); }

/// An empty list accepts every tag.
inline bool AcceptsTag(const TagList& tags, std::string_view tag) { return tags.empty() || ListsTag(tags, tag); }

}  // namespace vf
