// Frames of the 3D scene of a million-point track at 800 x 600, drawn by the fixed-function
// pipeline into a framebuffer object of an offscreen context, each finished before the
// next: the line with its shadow and the curtain, at the starting zoom and zoomed in; and
// compiling that scene once. Needs an X
// display; run it as `xvfb-run -a build/bench/SceneRenderBench` (llvmpipe on a bare machine).

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <cstdio>
#include <memory>

#include "view3d/SceneProjection.h"
#include "view3d/gl/SpiralTrack.h"
#include "view3d/qt/C3DView.h"
#include "view3d/qt/SceneRenderer.h"

namespace tessaro {
namespace {

constexpr int kPoints = 1'000'000;
constexpr QSize kFrameSize{800, 600};
const SceneColours kColours{{0.4, 1, 1}, {1, 0, 0}, {0, 0, 1}};

// As the view compiles the scene for a frame of this size seen by `camera`.
double Tolerance(const SceneCamera& camera) {
  return SceneProjection::Tolerance(kFrameSize.height(), camera);
}

// The context, its target, the track and the renderer, made once for every benchmark.
struct OffscreenScene {
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> target;
  CTrack track{AnalysisSettings{}};
  SceneRenderer renderer;

  bool Make() {
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    target = std::make_unique<QOpenGLFramebufferObject>(
        kFrameSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (!target->bind()) return false;
    testing::MakeSpiral(track, kPoints);
    renderer.Initialise();
    SceneRenderer::SetupProjection(kFrameSize.width(), kFrameSize.height());
    return true;
  }
};

// Never destroyed: a context must not outlive the application object, which goes first.
OffscreenScene* Scene() {
  static OffscreenScene* scene = [] {
    auto* made = new OffscreenScene;
    return made->Make() ? made : nullptr;
  }();
  return scene;
}

// Args: the display mode, and the wheel units turned from the starting zoom of 0.5 (3000:
// zoom 1, the model as wide as the view; 1000000: zoom 10, the most).
void BM_SceneFrame(benchmark::State& state) {
  OffscreenScene* scene = Scene();
  if (scene == nullptr) return state.SkipWithError("no OpenGL context");
  const auto mode = static_cast<SceneMode>(state.range(0));
  SceneCamera camera;
  camera.Wheel(static_cast<int>(state.range(1)));
  scene->renderer.BuildScene(scene->track, kColours, Tolerance(camera));
  for (auto _ : state) {
    scene->renderer.DrawFrame(camera, mode);
    glFinish();
  }
}
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{static_cast<int>(SceneMode::kLineAndShadow),
                    static_cast<int>(SceneMode::kCurtain)},
                   {0, 3000, 1'000'000}})
    ->Unit(benchmark::kMillisecond);

void BM_SceneCompile(benchmark::State& state) {
  OffscreenScene* scene = Scene();
  if (scene == nullptr) return state.SkipWithError("no OpenGL context");
  for (auto _ : state) {
    scene->renderer.BuildScene(scene->track, kColours, Tolerance(SceneCamera{}));
    glFinish();
  }
}
BENCHMARK(BM_SceneCompile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaro

int main(int argc, char** argv) {
  tessaro::C3DView::RequestDefaultFormat();
  const QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
