/*
 * Loads every listed data file and reports each failure with its path, so that one bad file does
 * not hide the others.
 */
#include "support/test_world.h"

namespace vf {
namespace {

TEST(GameData, EveryFileLoads) {
    const TestWorld world;
    for (const std::string& path : world->Assets().Files().List("")) {
        try {
            // Fragments are only looked up, not loaded as assets in their own right.
            if (IsFragment(path)) {
                world->Assets().Files().Find(path);
            } else {
                world->Assets().Load(path);
            }
        } catch (const DataError& error) {
            ADD_FAILURE() << error.what() << " (loading " << path << ")";
        }
    }
}

}  // namespace
}  // namespace vf
