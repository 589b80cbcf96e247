#pragma once

namespace vf {

class Character2;
class Node;

/// The player's fighter, whom the arena's areas and pickups serve. None while there is no training fighter.
Character2* Visitor();
/// The point on the player's body that coins fly from and to. None while there is no player.
Node* VisitorCentre();

}  // namespace vf
