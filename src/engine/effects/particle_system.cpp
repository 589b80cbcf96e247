// When particles are born. How they fly and look is in particle_motion.cpp.

#include "engine/effects/particle_system.h"

#include "engine/data/describe.h"
#include "engine/effects/look_random.h"
#include "engine/geometry/mesh.h"

namespace vf {
namespace {

/// After a longer time unseen, nothing is known of the way that a system has come.
constexpr double kLongestKnownGap = 0.1;
/// Successive multiples of this fraction spread evenly around a circle.
constexpr double kGoldenTurn = 0.381966;

}  // namespace

VF_DESCRIBE(ParticleSystem) {
    VF_FIELDS(playOnEnable, looping, realTime, delay, duration, rate, ratePerMetre, bursts, maxParticles, emitter,
              anchors, worldSpace, lifetime, speed, velocity, gravity, drag, shape, facing, size, aspect, rotation,
              spin, flutter, colors, sizeOverLife, colorOverLife);
    VF_OPERATIONS(Play, Stop, Clear, Emit);
}

void ParticleSystem::Validate(const Value& source) const {
    // EmitBursts divides by the duration and steps by it, so zero would keep its loop from ending.
    if (duration < 0.01f) source.Fail("a cycle must last at least 0.01 s");
    // BuildLayer divides by the lifetime, while IsPlaying and CatchUp take y as the longest one.
    if (lifetime.x <= 0 || lifetime.y < lifetime.x) source.Fail("a lifetime is above 0, with the least first");
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    // Only the start time goes. CatchUp still removes particles as they expire, but bears no new
    // ones.
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->playedAt_.reset();
}

void ParticleSystem::Clear() {
    // Goes through the setter, which also moves updatedAt_, so births due before this moment don't
    // appear afterwards.
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->Particles({});
}

bool ParticleSystem::IsPlaying() const {
    // With delay 0.5, duration 0.1 and lifetimes up to 2, a single run counts as playing for 2.6
    // s.
    return playedAt_ && (looping || Now() < *playedAt_ + delay + duration + lifetime.y);
}

void ParticleSystem::Emit(int count) { AddParticles(count, Now(), node().Position()); }

const std::vector<Particle>& ParticleSystem::Particles() {
    // Reading the particles is what bears and removes them, so this getter changes the system.
    CatchUp();
    return particles_;
}

void ParticleSystem::Particles(std::vector<Particle> particles) {
    particles_ = std::move(particles);
    updatedAt_ = Now();
}

void ParticleSystem::SwitchedOn() {
    EffectRenderer::SwitchedOn();
    // Each switch-on takes a new seed, so systems with equal settings don't look alike.
    random_ = Random(LookRng().Next());
    if (StartsByItself()) Start();
}

void ParticleSystem::SwitchedOff() {
    playedAt_.reset();
    particles_.clear();
    anchorNodes_.clear();
    EffectRenderer::SwitchedOff();
}

// The draw path's way into CatchUp; without this call BuildLayer would show outdated particles.
bool ParticleSystem::Prepare() { return !Particles().empty(); }

double ParticleSystem::Now() const { return realTime ? Time::RealNow() : Time::Now(); }

bool ParticleSystem::StartsByItself() const {
    // The search starts at the parent and repeats from each leader, so the topmost system's
    // playOnEnable decides for all below it.
    const ParticleSystem* leader = node().Parent() ? node().Parent()->GetInParents<ParticleSystem>() : nullptr;
    return leader ? leader->StartsByItself() : playOnEnable;
}

void ParticleSystem::Start() {
    // A running loop ignores another start, while a system without a loop begins again.
    if (!node().IsActive() || (looping && playedAt_)) return;
    playedAt_ = updatedAt_ = Now();
    // A little before the start, so that a burst at time 0 is still to come.
    updatedAt_ -= 1e-6;
    // Half a particle is already due, so at a rate of 10 the first one comes after 0.05 s and the
    // rest 0.1 s apart.
    flowDue_ = 0.5f;
    hasLastPosition_ = false;
}

void ParticleSystem::FindAnchors() {
    if (anchors.empty() || !anchorNodes_.empty()) return;
    // Climbs from the node toward the root and stops at the first level where any name is found,
    // so nearer nodes win.
    for (Node* scope = &node(); scope && anchorNodes_.empty(); scope = scope->Parent()) {
        for (const std::string& name : anchors) {
            if (Node* found = scope->Find("$" + name)) anchorNodes_.emplace_back(found);
        }
    }
    // The node itself stands in when nothing is found, which also keeps the search from being
    // repeated for each birth.
    if (anchorNodes_.empty()) anchorNodes_.emplace_back(&node());
}

void ParticleSystem::CatchUp() {
    const double now = Now();
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    if (playedAt_ && now > updatedAt_) {
        const Vec3 position = node().DrawnPosition();
        // Otherwise the path is taken as a single point, so no trail is laid across a jump.
        const bool isWayKnown = hasLastPosition_ && now - updatedAt_ <= kLongestKnownGap;
        // Births longer ago than the longest lifetime would be dead by now. After 60 s unseen with
        // lifetimes up to 2, only the last 2 s are worked through.
        const Gap gap{std::max(updatedAt_, now - lifetime.y), now, isWayKnown ? lastPosition_ : position, position};
        EmitBursts(gap);
        EmitFlow(gap);
        lastPosition_ = position;
        hasLastPosition_ = true;
    }
    // Advances even when nothing is playing.
    updatedAt_ = now;
}

void ParticleSystem::EmitBursts(const Gap& gap) {
    for (const ParticleBurst& burst : bursts) {
        double due = *playedAt_ + delay + burst.time;
        // Jumps to the first repeat after the gap's start without stepping through missed cycles.
        // With duration 1, a burst due at 0.3 and a gap from 5.5, it adds 6 and lands on 6.3.
        if (looping && due <= gap.from) due += duration * (std::floor((gap.from - due) / duration) + 1);
        // The start is excluded and the end included, so a burst on the border of two gaps is born
        // just once.
        for (; due > gap.from && due <= gap.to; due += duration) {
            AddParticles(burst.count, due, gap.endPosition);
            if (!looping) break;
        }
    }
}

void ParticleSystem::EmitFlow(const Gap& gap) {
    const double start = *playedAt_ + delay;
    const double from = std::max(gap.from, start);
    const double to = looping ? gap.to : std::min(gap.to, start + duration);
    // Divided by the scale, so at scale 2 a move of 4 m counts as 2 for ratePerMetre.
    const float metres = Distance(gap.startPosition, gap.endPosition) / NodeScale();
    // The cap bounds the loop below after a long gap or a large jump.
    const float amount =
        std::min(rate * static_cast<float>(to - from) + ratePerMetre * metres, static_cast<float>(maxParticles));
    // Also covers a gap before the delay is over or after the last cycle, and keeps amount from
    // being a zero divisor.
    if (to <= from || amount <= 0) return;
    // Fractions carry over to the next gap. With 0.5 due and an amount of 2, particles are born at
    // 0.25 and 0.75 of the gap, and 0.5 stays due.
    for (flowDue_ += amount; flowDue_ >= 1; flowDue_ -= 1) {
        const float progress = 1 - (flowDue_ - 1) / amount;
        AddParticles(1, from + (to - from) * progress, Lerp(gap.startPosition, gap.endPosition, progress));
    }
}

void ParticleSystem::AddParticles(int count, double birth, Vec3 origin) {
    FindAnchors();
    const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    // A burst starts at a random place and divides the circle among its particles; single births
    // continue around it by the golden turn.
    const float firstTurn =
        count > 1 ? random_.Value() : static_cast<float>(std::fmod(static_cast<double>(born_) * kGoldenTurn, 1.0));
    // At the limit, further particles are dropped, not postponed.
    for (int i = 0; i < count && std::ssize(particles_) < maxParticles; ++i, ++born_) {
        // In a burst of 4 each particle has a quarter turn to itself and strays up to 0.2 of a
        // turn within it.
        const float turn = firstTurn + (static_cast<float>(i) + random_.Range(0.0f, count > 1 ? 0.8f : 0.1f)) /
                                           static_cast<float>(count);
        const ParticleEmitter::Launch launch = emitter.Draw(random_, turn, node().Rotation());
        // The running count deals out anchors and colours in turn, and the lower bound of 1 avoids
        // a modulo by zero without anchors.
        const std::size_t anchor = born_ % std::max<std::size_t>(1, anchorNodes_.size());
        // Initializers run in the order written, so moving a draw changes which random number each
        // property gets.
        const Particle particle{.position = launch.offset,
                                .size = Vec3(1, aspect, 1) * draw(size),
                                .color = colors.empty() ? color : color * colors[born_ % colors.size()],
                                .velocity = launch.direction * draw(speed) + velocity,
                                .rotation = draw(rotation),
                                .spin = draw(spin),
                                .birth = birth,
                                .lifetime = draw(lifetime),
                                .origin = anchorNodes_.empty() ? origin : OriginOf(anchor),
                                .scale = NodeScale(),
                                .anchor = anchor};
        // A birth set in the past may already have run its course; it is skipped, though born_
        // still advances.
        if (Now() - birth < particle.lifetime) particles_.push_back(particle);
    }
}

}  // namespace vf
