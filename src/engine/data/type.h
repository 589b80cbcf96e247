#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/argument.h"
#include "engine/data/declare.h"

namespace vf {

/// Something that data can call on an object: from an event binding, an animation event or after a delay.
struct Operation {
    std::string name;
    const std::type_info* parameter = nullptr;                  ///< None when it takes no argument.
    Argument (*readArgument)(const Value&, Loader&) = nullptr;  ///< None when data cannot write the argument.
    std::function<void(Object&, const Argument&)> call;
};

/// Something that data can set on an object, and that a clip can drive if it is made of numbers.
class Field {
public:
    Field(const char* name, int channels) : name_(name), channels_(channels) {}
    virtual ~Field() = default;

    const std::string& Name() const { return name_; }
    /// How many numbers the field is made of; 0 when it cannot be animated.
    int Channels() const { return channels_; }

    virtual void Read(Object& object, const Value& value, Loader& loader) const = 0;
    /// Copies the field, redirecting references into a tree that is being instantiated.
    virtual void Copy(const Object& from, Object& to) const = 0;
    virtual Vec4 GetChannels(const Object& object) const = 0;
    virtual void SetChannels(Object& object, Vec4 channels) const = 0;

private:
    std::string name_;
    int channels_;
};

/// The table of one class: how to make it, and its own fields and operations. Immutable once built.
class Type {
public:
    /// The per-frame callbacks that a component class overrides; the world skips the others.
    struct Steps {
        bool physics = false;
        bool frame = false;
        bool late = false;
    };

    static const Type* Find(std::string_view name);
    /// Every described type, sorted by name.
    static const std::vector<const Type*>& All();
    /// Called by VF_DESCRIBE before main.
    static bool Register(const Type& (*describe)());

    const std::string& Name() const { return name_; }
    bool Is(const Type& other) const;
    bool IsAbstract() const { return create_ == nullptr; }
    std::unique_ptr<Object> Create() const { return create_(); }
    Steps StepsUsed() const { return steps_; }
    /// For an asset that is a file of another format, such as ".svg"; else empty.
    const std::string& FileExtension() const { return fileExtension_; }

    /// Inherited fields first.
    const std::vector<const Field*>& Fields() const { return fields_; }
    const Field* FindField(std::string_view name) const;
    /// Throws a DataError when the entry's key names no field.
    const Field& RequireField(const Value& entry) const;
    /// `parameter` picks among overloads: none asks for the one without an argument.
    const Operation* FindOperation(std::string_view name, const std::type_info* parameter) const;
    /// Every overload of that name, the most derived first.
    std::vector<const Operation*> Overloads(std::string_view name) const;

private:
    friend class TypeBuilderBase;

    std::string name_;
    std::string fileExtension_;
    const Type* base_ = nullptr;
    std::unique_ptr<Object> (*create_)() = nullptr;
    Steps steps_;
    std::vector<std::unique_ptr<Field>> ownFields_;
    std::vector<const Field*> fields_;
    std::vector<Operation> operations_;
};

/// The half of TypeBuilder that is the same for every class.
class TypeBuilderBase {
public:
    void LoadsFiles(const char* extension) { type_.fileExtension_ = extension; }
    Type Finish() { return std::move(type_); }

protected:
    TypeBuilderBase(const char* name, const Type* base, std::unique_ptr<Object> (*create)(), Type::Steps steps);
    ~TypeBuilderBase();

    void AddField(std::unique_ptr<Field> field);
    void AddOperation(Operation operation);

private:
    Type type_;
};

}  // namespace vf
