/*
 * Compiles the scene's parts into display lists and replays them on each frame. Initialise
 * reserves a block of consecutive list names and compiles the marker staff. BuildScene fills the
 * plate, line-and-shadow and curtain lists from a track. DrawFrame applies the camera to the
 * modelview matrix, then calls the plate list, one of the two track lists, and a staff with its
 * label for each marker. firstList_ is the shared state: while it is 0, BuildScene keeps only the
 * colour and tolerance, and DrawFrame only clears. Release sets it back to 0.
 */
#include "view3d/qt/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view3d/SceneBox.h"
#include "view3d/SceneProjection.h"

namespace tessaro {
namespace {

void Colour(const SceneColour& colour) { glColor3d(colour.r, colour.g, colour.b); }
void Vertex(const ScenePoint& point) { glVertex3d(point.x, point.y, point.z); }

void Strip(GLenum mode, const std::vector<ScenePoint>& points) {
  glBegin(mode);
  for (const ScenePoint& point : points) Vertex(point);
  glEnd();
}

// The plate is its corners drawn as quads, one face for every four vertices. A vertical edge then
// joins each corner to its copy raised to SceneBox::kHeight, and the raised copies close as a
// loop, so together they draw the frame of a box.
void CompilePlate(const SceneColour& colour) {
  const std::vector<ScenePoint> corners = SceneGeometry::PlateCorners();
  std::vector<ScenePoint> top = corners;
  for (ScenePoint& corner : top) corner.z = SceneBox::kHeight;
  Colour(colour);
  Strip(GL_QUADS, corners);
  glBegin(GL_LINES);
  for (size_t i = 0; i < corners.size(); ++i) {
    Vertex(corners[i]);
    Vertex(top[i]);
  }
  glEnd();
  Strip(GL_LINE_LOOP, top);
}

// A quad strip consumes vertices two at a time, and each new pair closes a quad with the pair
// before it. The colour set before each vertex gives that vertex its own colour.
void CompileCurtain(const std::vector<SceneVertex>& strip) {
  glBegin(GL_QUAD_STRIP);
  for (const SceneVertex& vertex : strip) {
    Colour(vertex.colour);
    Vertex(vertex.position);
  }
  glEnd();
}

}  // namespace

void SceneRenderer::Initialise() {
  glEnable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  // A new context (the widget moved to another window) has none of the lists of the old one.
  firstList_ = glGenLists(kListCount);
  CompileMarkerStaff();
}

void SceneRenderer::BuildScene(const CTrack& track, const SceneColours& colours,
                               double tolerance) {
  marks_ = colours.marks;
  tolerance_ = tolerance;
  // The colour and tolerance are kept even when there are no lists, so Tolerance() still answers
  // and the markers still get their colour. Compiling needs the names that Initialise reserved.
  if (firstList_ == 0) return;
  const std::vector<ScenePoint> whole = SceneGeometry::TrackLine(track, SceneBox(track));
  const std::vector<ScenePoint> line = SceneGeometry::Thinned(whole, tolerance);
  glNewList(ListName(kPlate), GL_COMPILE);
  CompilePlate(colours.plate);
  glEndList();
  glNewList(ListName(kLineAndShadow), GL_COMPILE);
  Colour(colours.track);
  Strip(GL_LINE_STRIP, line);
  Colour(colours.marks);
  Strip(GL_LINE_STRIP, SceneGeometry::Shadow(line));
  glEndList();
  glNewList(ListName(kCurtain), GL_COMPILE);
  // The curtain is thinned more coarsely than the line. With a tolerance of 0.5 and a coarseness
  // of, say, 4, the curtain drops points lying within 2 scene units.
  const double curtainTolerance = tolerance * SceneGeometry::kCurtainCoarseness;
  CompileCurtain(
      SceneGeometry::Curtain(SceneGeometry::Thinned(whole, curtainTolerance), colours.track));
  glEndList();
}

void SceneRenderer::CompileMarkerStaff() const {
  GLUquadric* ring = gluNewQuadric();
  glNewList(ListName(kMarkerStaff), GL_COMPILE);
  // If the quadric cannot be made, the list holds the staff alone, without its ring.
  if (ring != nullptr) {
    gluDisk(ring, SceneGeometry::kRingInnerRadius, SceneGeometry::kRingOuterRadius,
            SceneGeometry::kRingSlices, 1);
  }
  glBegin(GL_LINES);
  glVertex3d(0, 0, 0);
  glVertex3d(0, 0, SceneGeometry::kStaffHeight);
  glEnd();
  glEndList();
  if (ring != nullptr) gluDeleteQuadric(ring);
}

void SceneRenderer::SetupProjection(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(SceneProjection::kFieldOfViewDegrees, SceneProjection::Aspect(width, height),
                 SceneProjection::kNearPlane, SceneProjection::kFarPlane);
  // Pushing the scene back by the eye distance inside the projection matrix leaves the modelview
  // matrix free for the camera alone.
  glTranslated(0, 0, -SceneProjection::kEyeDistance);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void SceneRenderer::DrawFrame(const SceneCamera& camera, SceneMode mode) const {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (firstList_ == 0) return;
  glPushMatrix();
  // Fixed-function transforms reach the vertices in reverse order. The pan moves the scene first,
  // in unzoomed scene units; then comes the zoom, then the turn about Z, and last the tilt about
  // X.
  glRotated(camera.RotationX(), 1, 0, 0);
  glRotated(camera.RotationZ(), 0, 0, 1);
  glScaled(camera.Zoom(), camera.Zoom(), camera.Zoom());
  glTranslated(camera.PanX(), camera.PanY(), 0);
  glCallList(ListName(kPlate));
  // The two track lists are alternatives, and the mode picks either the curtain or the line with
  // its shadow.
  glCallList(ListName(ShowsCurtain(mode) ? kCurtain : kLineAndShadow));
  DrawMarkers();
  glPopMatrix();
}

void SceneRenderer::DrawMarkers() const {
  Colour(marks_);
  // The labels' rows are packed to whole bytes; the toolkit shares the context and expects
  // the default alignment back.
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // Under the default alignment of 4, a label 20 pixels wide (3 bytes a row) would be read as 4
  // bytes a row and drawn skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const SceneMarker& marker : markers_) {
    glPushMatrix();
    glTranslated(marker.position.x, marker.position.y, marker.position.z);
    glCallList(ListName(kMarkerStaff));
    const LabelBitmap& label = marker.label;
    if (!label.rows.empty()) {
      // The raster position passes through the marker's translation, so the label starts at the
      // top of the staff. If that point falls outside the view, the position is invalid and the
      // library draws no bitmap.
      glRasterPos3d(0, 0, SceneGeometry::kStaffHeight);
      // A y origin of `descent` lowers the mask so that its baseline row sits on the raster
      // position. The zero moves leave that position where it was.
      glBitmap(label.width, label.height, 0, static_cast<GLfloat>(label.descent), 0, 0,
               label.rows.data());
    }
    glPopMatrix();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void SceneRenderer::Release() {
  if (firstList_ == 0) return;
  // Resetting to 0 makes a second Release do nothing and makes DrawFrame only clear until lists
  // are made again.
  glDeleteLists(firstList_, kListCount);
  firstList_ = 0;
}

}  // namespace tessaro
