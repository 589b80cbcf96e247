#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

class Animator;
class MobParameter;
class ParticleSystem;
class Renderer;
class Texture;

/// A ring of runes that counts hits, however hard they are, and breaks one hit after its last rune.
/// Each body tagged "Bullet" that strikes it counts once while it stays in play; its EnemyArmorTrigger feels the
/// balls, which are triggers, and calls Damage.
class EnemyArmor : public Component, public ContactListener {
    VF_TYPE(EnemyArmor, Component)
public:
    Ref<Node> armorGo;
    Ref<Animator> armorAnim;
    int live = 0;  ///< The hits taken so far.
    Event<> onDamage;
    Event<> onDead;

    // How it looks after each hit. The number of runes is the number of hits that it withstands.
    std::vector<Ref<Renderer>> runesPsR;
    std::vector<Ref<Texture>> runeTex;
    std::vector<Ref<Renderer>> ringPsR;
    std::vector<Ref<Texture>> ringTex;
    Ref<ParticleSystem> centerDarkPs;
    std::vector<Color> collors;

    bool isActive = false;    ///< It is shown.
    bool isDeactive = false;  ///< It is fading away.

    bool isLive() const { return live <= std::ssize(runeTex); }
    void Damage();
    void Active();
    void Deactive();
    /// The end of the fading animation.
    void DeactiveEvent();

private:
    void Validate(const Value& source) const override;
    void CollisionEntered(const Collision& collision) override;
    void ShowWear(size_t stage);

    std::vector<Ref<MobParameter>> mobParameters_;
};

/// Reports each missile tagged "Bullet" the first time that it enters the trigger on this node, by the body of its
/// AimMarker. A pooled ball's body is its own, and each of its flights counts as a new one.
class EnemyArmorTrigger : public Component, public ContactListener {
    VF_TYPE(EnemyArmorTrigger, Component)
public:
    Event<Vec3> onTrigger;  ///< With the place of the missile's bone.

private:
    void TriggerEntered(Collider& other) override;

    std::vector<Ref<MobParameter>> mobParameters_;
};

}  // namespace vf
