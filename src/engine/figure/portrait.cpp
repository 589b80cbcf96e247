/*
 * Checks that the subject, figure and face number are usable, then dresses the copied subject in
 * them.
 */
#include "engine/figure/portrait.h"

#include "engine/data/describe.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_look.h"

namespace vf {

VF_DESCRIBE(Portrait) { VF_FIELDS(figure, face); }

void Portrait::Load(const Value& source, Loader& loader) {
    Snapshot::Load(source, loader);
    if (!subject || !figure) source.Fail("a portrait needs a subject and a figure");
    if (face < 0 || face >= std::ssize(figure->Faces())) source.Fail("the figure has no such face");
}

void Portrait::Prepare(Node& copy) const {
    const Ref<FigureLook> look = copy.GetInChildren<FigureLook>();
    look->Wear(figure);
    // Must come after Wear, which ends by showing the first face.
    look->ShowFace(look->Faces()[face]);
}

}  // namespace vf
