// The frame's drawing: every enabled camera in depth order, then the interface blur, then (at a
// lower resolution) the scaled-up frame; the UI draws after it (HookOrder). On the null device
// everything is accepted and nothing is drawn.
#pragma once

namespace gx {

class Camera;

namespace Renderer {
// Adds the render hooks to the frame loop (once at start-up, again after Engine::ClearHooks).
void Install();
// Draws all cameras, then the blur (the render hook calls it).
void RenderFrame();
// One camera into its target, or the screen.
void RenderCamera(Camera& camera);
// How many draw calls the last RenderFrame issued (tests, benchmarks).
int drawCalls();
}  // namespace Renderer

}  // namespace gx
