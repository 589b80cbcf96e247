#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

#include "engine/base/text.h"
#include "engine/data/value.h"

namespace vf {
namespace {

/// Aliases may repeat a part of a file, but not blow it up: a few lines of them could otherwise ask for more values
/// than memory holds.
constexpr size_t kMostAliasedValues = 100000;

}  // namespace

/// Turns the parser's events into Values as they come, rejecting the repeated keys that it lets through, and
/// copying what an alias names only while the copies stay within bounds.
class YamlReader : public YAML::EventHandler {
public:
    explicit YamlReader(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Value Result() && {
        Value root = root_ ? std::move(root_->value) : Value{};
        root.file_ = file_;
        root.line_ = 1;
        return root;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnAnchor(const YAML::Mark&, const std::string&) override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add({Begin(mark, ""), 1}, anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        Sized scalar{Begin(mark, tag), 1};
        scalar.value.kind_ = Value::Kind::Scalar;
        scalar.value.text_ = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, tag, anchor, Value::Kind::List);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, tag, anchor, Value::Kind::Map);
    }
    void OnMapEnd() override { Close(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Sized copy{Begin(mark, ""), 0};
        const auto named = anchored_.find(anchor);
        // The parser knows the anchor: it is still open around this alias.
        if (named == anchored_.end()) copy.value.Fail("an alias inside the value that it names");
        aliasedValues_ += named->second.count;
        if (aliasedValues_ > kMostAliasedValues) {
            copy.value.Fail(Concat("the aliases of this file copy more than ", kMostAliasedValues, " values"));
        }
        const int line = copy.value.line_;
        copy = named->second;
        copy.value.line_ = line;
        copy.value.key_.clear();
        Add(std::move(copy), YAML::NullAnchor);
    }

private:
    /// A value with the number of values in it, itself included.
    struct Sized {
        Value value;
        size_t count = 0;
    };

    struct Container {
        Sized sized;
        YAML::anchor_t anchor = YAML::NullAnchor;
        bool isKeyNext = true;  ///< For a map: the next value is a key.
        std::string key;
        int keyLine = 0;
    };

    bool IsKeyNext() const { return !open_.empty() && open_.back().sized.value.IsMap() && open_.back().isKeyNext; }

    /// A new value where the tree reader put it: a map's entry at the line of its key, the document at line 1.
    Value Begin(const YAML::Mark& mark, const std::string& tag) const {
        Value value;
        value.file_ = file_;
        if (open_.empty()) {
            value.line_ = 1;
        } else if (open_.back().sized.value.IsMap() && !open_.back().isKeyNext) {
            value.line_ = open_.back().keyLine;
        } else {
            value.line_ = mark.line + 1;
        }
        if (!IsKeyNext()) value.override_ = OverrideOf(tag, value);
        return value;
    }

    void Open(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor, Value::Kind kind) {
        Container container{.sized = {Begin(mark, tag), 1}, .anchor = anchor};
        container.sized.value.kind_ = kind;
        open_.push_back(std::move(container));
    }

    void Close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        Add(std::move(closed.sized), closed.anchor);
    }

    void Add(Sized sized, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored_.insert_or_assign(anchor, sized);
        if (open_.empty()) {
            if (!root_) root_ = std::move(sized);
            return;
        }
        Container& parent = open_.back();
        if (parent.sized.value.IsList()) {
            parent.sized.count += sized.count;
            parent.sized.value.children_.push_back(std::move(sized.value));
        } else if (parent.isKeyNext) {
            parent.key = sized.value.IsScalar() ? sized.value.text_ : "";
            parent.keyLine = sized.value.line_;
            parent.isKeyNext = false;
        } else {
            Value& map = parent.sized.value;
            sized.value.key_ = std::move(parent.key);
            if (map.Find(sized.value.key_)) sized.value.Fail("the key is repeated");
            parent.sized.count += sized.count;
            map.children_.push_back(std::move(sized.value));
            parent.isKeyNext = true;
        }
    }

    static Value::Override OverrideOf(const std::string& tag, const Value& where) {
        if (tag == "!replace") return Value::Override::Replace;
        if (tag == "!append") return Value::Override::Append;
        if (tag == "!remove") return Value::Override::Remove;
        if (tag.size() > 1) where.Fail(Concat("unknown tag '", tag, "'"));
        return Value::Override::Merge;
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Container> open_;
    std::optional<Sized> root_;
    std::map<YAML::anchor_t, Sized> anchored_;
    size_t aliasedValues_ = 0;
};

Value Value::Parse(const std::string& yaml, const std::string& file) {
    try {
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        YamlReader reader(file);
        parser.HandleNextDocument(reader);
        return std::move(reader).Result();
    } catch (const YAML::Exception& error) {
        throw DataError(Concat(file, ":", error.mark.line + 1, ": ", error.msg));
    }
}

}  // namespace vf
