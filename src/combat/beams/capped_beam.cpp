/*
 * Runs the effects at both ends of a beam and leaves the shaft to the subclass. Initialize comes
 * first: it has the subclass find its renderer and collects the particle systems under each end.
 * Active then places, shows and starts everything, SetPositions moves it while the beam is held,
 * and Deactive stops the effects and hides the node.
 */
#include "combat/beams/capped_beam.h"

#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"

namespace vf {
namespace {

std::vector<Ref<ParticleSystem>> SystemsUnder(const Node* effect) {
    if (!effect) return {};
    const std::vector<ParticleSystem*> systems = effect->GetAllInChildren<ParticleSystem>();
    return {systems.begin(), systems.end()};
}

void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool isPlaying) {
    for (ParticleSystem* system : systems) {
        // Systems already in the wanted state are left alone, so switching an effect on every
        // frame does not call Play again while it runs.
        if (!system || system->IsPlaying() == isPlaying) continue;
        if (isPlaying) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void Place(Node* effect, Vec3 position, Vec3 direction) {
    if (!effect) return;
    effect->Position(position);
    effect->Forward(direction);
}

}  // namespace

VF_DESCRIBE(CappedBeam) { VF_FIELDS(BeamGo, FlashEffectGo, HitEffectGo, HitOffset); }

float CappedBeam::Size() const { return FlashEffectGo ? FlashEffectGo->LocalScale().y : 1; }

void CappedBeam::IsActiveFlash(bool isActive) { SetPlaying(flashPs_, isActive); }

void CappedBeam::IsActiveHit(bool isActive) { SetPlaying(hitPs_, isActive); }

void CappedBeam::Initialize() {
    // On the first call the lists are still empty, so this only hides the node.
    Deactive();
    FindShaft();
    flashPs_ = SystemsUnder(FlashEffectGo);
    hitPs_ = SystemsUnder(HitEffectGo);
    // Has to follow FindShaft, because a subclass's Size writes to the shaft's renderer as well as
    // to the ends.
    Size(1);
}

void CappedBeam::Active(Vec3 position1, Vec3 position2) {
    // Placing comes before showing, or the beam could appear for a moment where it last lay.
    SetPositions(position1, position2);
    node().SetActive(true);
    IsActiveFlash(true);
    IsActiveHit(true);
}

void CappedBeam::Deactive() {
    IsActiveFlash(false);
    IsActiveHit(false);
    node().SetActive(false);
}

void CappedBeam::SetPositions(Vec3 position1, Vec3 position2) {
    const Vec3 direction = Normalized(position2 - position1);
    PlaceShaft(position1, position2);
    Place(FlashEffectGo, position1, direction);
    // For a beam from z 0 to z 4, an offset of 0.5 puts the burst at 4.5; a negative one draws it
    // back towards the start.
    Place(HitEffectGo, position2 + direction * HitOffset, direction);
}

void CappedBeam::ScaleEnds(float flashScale, float hitScale) {
    if (FlashEffectGo) FlashEffectGo->LocalScale(Vec3(flashScale));
    if (HitEffectGo) HitEffectGo->LocalScale(Vec3(hitScale));
}

}  // namespace vf
