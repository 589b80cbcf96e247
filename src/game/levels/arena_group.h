#pragma once

#include "engine/scene/component.h"

namespace vf {

class Parameter;
class Texture;

/// A run of levels that share a theme and an icon, in the main mode or in training.
class ArenaGroup : public Component {
    VF_TYPE(ArenaGroup, Component)
public:
    Ref<Parameter> parameter;  ///< Only its icon is used.

    virtual int Count() const = 0;
    Texture* Icon() const;

protected:
    virtual const std::string& PathOf(int id) const = 0;

    /// The component on the root of a level's template; none for an index outside the group or a path to nothing.
    template <class T>
    T* Load(int id) const {
        const Node* root = LoadRoot(id);
        return root ? root->Get<T>() : nullptr;
    }

private:
    Node* LoadRoot(int id) const;
};

}  // namespace vf
