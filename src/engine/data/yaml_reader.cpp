#include <yaml-cpp/yaml.h>

#include "engine/base/text.h"
#include "engine/data/value.h"

namespace vf {

/// Turns the parser's tree into Values, rejecting the repeated keys that it lets through.
class YamlReader {
public:
    explicit YamlReader(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Value Read(const YAML::Node& node, int line) const {
        Value value;
        value.file_ = file_;
        value.line_ = line;
        value.override_ = OverrideOf(node.Tag(), value);
        if (node.IsScalar()) {
            value.kind_ = Value::Kind::Scalar;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind_ = Value::Kind::List;
            for (const YAML::Node& item : node) value.children_.push_back(Read(item, item.Mark().line + 1));
        } else if (node.IsMap()) {
            value.kind_ = Value::Kind::Map;
            for (const auto& pair : node) AddEntry(value, pair.first, pair.second);
        }
        return value;
    }

private:
    void AddEntry(Value& map, const YAML::Node& key, const YAML::Node& content) const {
        Value entry = Read(content, key.Mark().line + 1);
        entry.key_ = key.Scalar();
        if (map.Find(entry.key_)) entry.Fail("the key is repeated");
        map.children_.push_back(std::move(entry));
    }

    static Value::Override OverrideOf(const std::string& tag, const Value& where) {
        if (tag == "!replace") return Value::Override::Replace;
        if (tag == "!append") return Value::Override::Append;
        if (tag == "!remove") return Value::Override::Remove;
        if (tag.size() > 1) where.Fail(Concat("unknown tag '", tag, "'"));
        return Value::Override::Merge;
    }

    std::shared_ptr<const std::string> file_;
};

Value Value::Parse(const std::string& yaml, const std::string& file) {
    try {
        return YamlReader(file).Read(YAML::Load(yaml), 1);
    } catch (const YAML::Exception& error) {
        throw DataError(Concat(file, ":", error.mark.line + 1, ": ", error.msg));
    }
}

}  // namespace vf
