/*
 * Lets a wearer attach, move and restyle a hairpiece through one component. The placement methods
 * pass straight to the node and keep no copy, so they agree with changes made to the node
 * directly.
 */
#pragma once

#include "engine/scene/component.h"

namespace vf {

class Material;
class MeshRenderer;

/// A hairpiece that a fighter can put on.
class Hair : public Component {
    VF_TYPE(Hair, Component)
public:
    Ref<MeshRenderer> mr;

    Node* Parent() const { return node().Parent(); }
    void Parent(Node* parent) { node().SetParent(parent); }
    Vec3 Position() const { return node().Position(); }
    void Position(Vec3 position) { node().Position(position); }
    Vec3 LocalPosition() const { return node().LocalPosition(); }
    void LocalPosition(Vec3 position) { node().LocalPosition(position); }
    // The namespace is needed, since inside the class `Material` names these methods.
    vf::Material* Material() const;
    void Material(vf::Material* material);
};

}  // namespace vf
