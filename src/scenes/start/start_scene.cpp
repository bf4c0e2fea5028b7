/*
 * Fills the first scene with the title picture on its own canvas, and an object that carries
 * SceneBegin_C.
 */
#include "scenes/start/start_scene.h"

#include "match/start/scene_begin.h"
#include "scenes/shared/title_picture.h"

namespace cog {

void StartScene(SceneObject& scene) {
    AddTitlePicture(theme::ScreenCanvas(scene, "Title", 0));
    scene.AddChild("Entry").Add<SceneBegin_C>();
}

} // namespace cog
