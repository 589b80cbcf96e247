#pragma once

#include <limits>
#include <optional>

#include "engine/base/curve.h"
#include "engine/effects/effect_renderer.h"
#include "engine/effects/particle_emitter.h"

namespace vf {

class Mesh;

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 1;

    VF_RECORD(time, count)
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Faces the camera with its top in the direction of flight.
    Ground,
    Node,   ///< Turned like the system's node.
    World,  ///< Not turned at all.
};
VF_ENUM(ParticleFacing, Camera, Velocity, Ground, Node, World)

/// A particle as it was born. Where it is later follows from its age alone.
struct Particle {
    Vec3 position;  ///< From the origin, before the origin's scale.
    Vec3 size{1};
    Color color;
    Vec3 velocity;
    float rotation = 0;  ///< Degrees.
    float spin = 0;      ///< Degrees a second.
    double birth = 0;
    float lifetime = std::numeric_limits<float>::infinity();
    // Where the system was and how large. Only a system in world space keeps to them.
    Vec3 origin;
    float scale = 1;
    std::size_t anchor = 0;
};

/// Sparks, flames, smoke and flashes. Particles are born only when somebody looks at them, from a generator of
/// their own, so a system costs nothing unseen and never changes how a fight goes.
///
/// Play, Stop and Clear reach the systems on all nodes below too, and those follow this one's `playOnEnable`.
/// Sizes, speeds and distances grow with the node's scale. A pair of numbers is the least and the most of a draw.
class ParticleSystem : public EffectRenderer {
    VF_TYPE(ParticleSystem, EffectRenderer)
public:
    bool playOnEnable = true;
    bool looping = false;
    bool realTime = false;  ///< Keeps its pace in slow motion.
    float delay = 0;        ///< Seconds from Play to the first cycle.
    float duration = 0.1f;  ///< Seconds of one cycle.
    float rate = 0;         ///< Particles a second.
    float ratePerMetre = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    ParticleEmitter emitter;
    /// Names of nodes near the system, such as a fighter's bones, which take turns as the origin.
    std::vector<std::string> anchors;
    bool worldSpace = false;  ///< Leaves its particles behind when it moves.
    Vec2 lifetime{1};         ///< Seconds.
    Vec2 speed;               ///< Metres a second, away from the emitter.
    Vec3 velocity;            ///< Added to that, along the world's axes.
    float gravity = 0;        ///< Metres a second squared, downward.
    float drag = 0;           ///< The rate at which speed is lost, a second.

    Ref<Mesh> shape;  ///< A cut-out 1 m across; without one, a square.
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{1};               ///< Width in metres.
    float aspect = 1;           ///< Height over width.
    Vec2 rotation;              ///< Degrees.
    Vec2 spin;                  ///< Degrees a second.
    float flutter = 0;          ///< Times a second that a particle flips over, like falling paper.
    std::vector<Color> colors;  ///< Each particle takes one of these, times `color`.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    /// Starts from the beginning; a loop that is running just goes on. Does nothing on a node that is off.
    void Play();
    /// Lets the living particles fly on.
    void Stop();
    void Clear();
    /// From Play until Stop or, without a loop, until its last particle can have died.
    bool IsPlaying() const;
    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// The living particles.
    const std::vector<Particle>& Particles();
    void Particles(std::vector<Particle> particles);
    /// Where a particle of this system is now, in the world.
    Vec3 PositionOf(const Particle& particle) const;

private:
    /// The stretch of time since the particles were last brought up to date.
    struct Gap {
        double from = 0;
        double to = 0;
        Vec3 startPosition;
        Vec3 endPosition;
    };

    void Validate(const Value& source) const override;
    void SwitchedOn() override;
    void SwitchedOff() override;
    bool Prepare() override;
    void BuildLayer(EffectStream& stream) const override;

    double Now() const;
    bool StartsByItself() const;
    void Start();
    void FindAnchors();
    void CatchUp();
    void EmitBursts(const Gap& gap);
    void EmitFlow(const Gap& gap);
    void AddParticles(int count, double birth, Vec3 origin);
    float NodeScale() const;
    Vec3 OriginOf(std::size_t anchor) const;
    Vec3 VelocityOf(const Particle& particle) const;
    Quat OrientationOf(const Particle& particle, const EffectStream& stream) const;

    std::vector<Particle> particles_;
    std::vector<Ref<Node>> anchorNodes_;
    Random random_;
    std::optional<double> playedAt_;
    double updatedAt_ = 0;
    Vec3 lastPosition_;
    bool hasLastPosition_ = false;
    float flowDue_ = 0;
    std::size_t born_ = 0;
};

}  // namespace vf
