/*
 * Runs the map pane: it installs the drawing, layout, link and key policies and turns clicks, menu
 * commands and pictures into changes to notes. A resize shows each step on the note itself, then
 * writes the old values back and posts a single action with the outcome; a timeline drag leaves
 * the new dates standing and posts the states before and after. Menu commands and pasted pictures
 * ask the layout policy for a place on the map, while a dropped picture is created at the origin
 * and placed by DoDrop. A layout pass may replace the records, so the tracking loops look them up
 * again by note.
 */
#include "mapwindow/CMapPane.h"
#include "document/import/TambletImporter.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <cmath>

#include "actions/edits/notes/ResizeAction.h"
#include "actions/edits/bundles/TimelineMoveAction.h"
#include "foundation/core/InstallPoint.h"
#include "framework/windows/LWindow.h"
#include "map/BezierLinkPolicy.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "mapwindow/MapCommands.h"
#include "model/adornments/Adornment.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/Linkable.h"
#include "views/drag/DragKinds.h"
#include "views/map/KeyPolicy.h"
#include "views/map/MapMenus.h"
#include "views/map/NameEditor.h"
#include "views/map/SEvent.h"

namespace {

// The point is a local static, so it exists from the first call on, even when that call comes from
// another static object's construction.
InstallPoint<CMapPane::MenuMaker>& MenuMakerPoint() {
  static InstallPoint<CMapPane::MenuMaker> point(install_point::Required{});
  return point;
}
const RequiredService required("CMapPane::MenuMaker", MenuMakerPoint);

// The scale a picture is sized at when the pane has none.
constexpr double kStandardScale = 36;

// A length in pixels as map units on the quarter-unit grid.
double Quarters(double pixels, double scale) { return std::round(pixels / scale * 4) * 0.25; }

// A pixel snapped to the quarter-unit grid, truncated to a whole pixel.
std::int32_t Snapped(std::int32_t pixel, double scale) {
  // At a scale of 36, pixel 50 goes to the sixth quarter and so to 54. The grid starts at pixel 0
  // of the coordinates passed in.
  return std::int32_t(std::round(pixel * 4 / scale) * 0.25 * scale);
}

// Zero width or height stays zero; both zero becomes a quarter unit each.
void ClampSize(double& width, double& height) {
  width = std::max(width, 0.0);
  height = std::max(height, 0.0);
  // A single zero is kept because an adornment may be a mere line, but a note with neither width
  // nor height could not be seen or grasped.
  if (width == 0 && height == 0) width = height = 0.25;
}

}  // namespace

void CMapPane::SetMenuMaker(MenuMaker maker) { MenuMakerPoint().Install(std::move(maker)); }

// The commander is a virtual base: this class, the most derived, makes it,
// so that the pane's commands and their menu status reach its window.
CMapPane::CMapPane(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* superCommander)
    : LCommander(superCommander), MapPane(info, viewInfo, superCommander) {}

void CMapPane::FinishCreateSelf() {
  MapPane::FinishCreateSelf();
  SetDrawingPolicy(new TovraMapDrawingPolicy);
  SetLayoutPolicy(new TovraMapLayoutPolicy(kInteriorScale));
  SetLinkPolicy(new BezierLinkPolicy);
  SetKeyPolicy(new TovraMapKeyPolicy);
  LWindow* window = GetContainingWindow();
  // The editor is optional: without a window, or with a pane of another type under that ID, the
  // map goes on without one.
  if (auto* editor = window != nullptr ? dynamic_cast<NameEditor*>(window->FindPaneByID(editorPaneID)) : nullptr) {
    SetEditor(editor);
  }
  if (const MenuMaker& maker = MenuMakerPoint().Installed()) SetMenus(maker(*this));
}

// Activation.

void CMapPane::ActivateSelf() {
  MapPane::ActivateSelf();
  if (Node* selected = GetSelectedCell()) RedrawNow(selected);
  UpdateNeighborhood(false);
}

void CMapPane::DeactivateSelf() {
  // The editor is closed ahead of the visibility test, so a name being edited in a hidden pane is
  // still finished.
  if (EditingName()) CloseEditor(true);
  if (!IsVisible()) return;
  MapPane::DeactivateSelf();
  if (Node* selected = GetSelectedCell()) Redraw(selected);
  SetNeighborhoodOpacity(1.0);
  Refresh();
}

void CMapPane::BeTarget() {
  MapPane::BeTarget();
  BroadcastMessage(msg_BecameTarget, this);
}

void CMapPane::DontBeTarget() {
  MapPane::DontBeTarget();
  BroadcastMessage(msg_StoppedBeingTarget, this);
}

// Resizing.

void CMapPane::ClickOnResizeHandle(const SEvent& event, LayoutInfo* info, int handle) {
  // The timeline's bar handles lie outside the range 1 to 8, so they must be sent on before the
  // range test, which would drop them. The null check for that path is in TimelineResizeHandle.
  if (handle == kBarStart || handle == kBarEnd) return TimelineResizeHandle(event, info, handle);
  if (info == nullptr || handle < 1 || handle > 8) return;
  Node* note = info->note;
  const double scale = GetScale();
  if (scale <= 0) return;
  double w0 = note->GetDouble("Width");
  double h0 = note->GetDouble("Height");
  const double x0 = note->GetDouble("Xpos");
  const double y0 = note->GetDouble("Ypos");
  const SPoint startOffset = GetOffset();
  // The frame is copied because Layout inside the loop may replace the record; info is not read
  // again after this line.
  const SRect start = info->frame;
  SRect frame = start;
  double width = w0;
  double height = h0;
  SPoint mouse;
  while (TrackMouse(mouse)) {
    const SPoint scrolled = startOffset - GetOffset();
    AdjustResizeFrame(frame, handle, mouse);
    // A frame lies 2 pixels inside the note's cell on each side, hence 4 more for a size and 2
    // less for a corner. Without scrolling, a frame 68 pixels wide at a scale of 36 gives 72 / 36
    // = 2 units.
    double w = Quarters(frame.Width() - scrolled.h + 4, scale);
    double h = Quarters(frame.Height() - scrolled.v + 4, scale);
    const double x = Quarters(frame.Left() - GetOffset().h - 2, scale);
    const double y = Quarters(frame.Top() - GetOffset().v - 2, scale);
    ClampSize(w, h);
    // Mouse moves within the same quarter unit change nothing, so the costly layout and redraw are
    // skipped.
    if (w == width && h == height) continue;
    width = w;
    height = h;
    note->SetDouble("Width", w);
    note->SetDouble("Height", h);
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    Layout(false);
    Refresh();
    // The layout may leave the note without a record, and then there is nothing left on the map to
    // drag.
    if (FindInfoFor(note) == nullptr) break;
  }
  ClampSize(w0, h0);
  // The drag wrote straight to the attributes, so they are put back before the action is posted.
  // The action then starts from the old state and is the only lasting change.
  note->SetDouble("Width", w0);
  note->SetDouble("Height", h0);
  note->SetDouble("Xpos", x0);
  note->SetDouble("Ypos", y0);
  // The attributes are back at their old values but the records still show the last step, so a
  // drag that ends without an action needs one more layout.
  if (width == w0 && height == h0) return Layout(false);
  // Frames without width or height are for adornments only.
  if ((width == 0 || height == 0) && !note->IsAdornment()) return Layout(false);
  const SPoint newCorner = frame.TopLeft() - GetOffset() - SPoint(2, 2);
  const SPoint oldCorner = start.TopLeft() - startOffset - SPoint(2, 2);
  note->PostAction(std::make_unique<ResizeAction>(note, width, height, newCorner, oldCorner, scale));
}

void CMapPane::AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse) const {
  const double scale = GetScale();
  if (scale == 0) return;
  const std::int32_t h = Snapped(mouse.h, scale);
  const std::int32_t v = Snapped(mouse.v, scale);
  // The handles run clockwise from 1 at the top left, so the odd ones are corners and move two
  // edges, and the even ones move one.
  const bool top = handle == 1 || handle == 2 || handle == 3;
  const bool bottom = handle == 5 || handle == 6 || handle == 7;
  const bool right = handle == 3 || handle == 4 || handle == 5;
  const bool left = handle == 1 || handle == 7 || handle == 8;
  // An edge moves only while the mouse stays on its own side of the opposite edge. Past that it
  // stays where it last was, so the frame cannot turn inside out.
  if (top && v < frame.Bottom() - 2) frame.SetTop(v);
  if (bottom && frame.Top() + 2 < v) frame.SetBottom(v);
  if (right && frame.Left() + 2 < h) frame.SetRight(h);
  // The left handles keep more width than the others.
  const std::int32_t keep = handle == 1 ? 2 : 8;
  if (left && h < frame.Right() - keep) frame.SetLeft(h);
}

void CMapPane::TimelineResizeHandle(const SEvent&, LayoutInfo* info, int handle) {
  if (info == nullptr || GetLayoutPolicy() == nullptr) return;
  Node* note = info->note;
  LayoutMap& map = GetLayoutMap();
  // Tracking changes the note's dates as it goes, so the starting state has to be captured before
  // the loop.
  const TimelineMoveAction::Descriptor before(note);
  info->bandHandle = handle;
  map.timeline.spare = note;
  SPoint mouse;
  while (info != nullptr && TrackMouse(mouse)) {
    if (handle == kBarStart) {
      GetLayoutPolicy()->TrackStartDate(*info, map, mouse.h);
    } else {
      GetLayoutPolicy()->TrackEndDate(*info, map, mouse.h);
    }
    Layout(false);
    Refresh();
    // Layout may have replaced the record. If the note has none any more, info becomes null and
    // the loop ends.
    info = FindInfoFor(note);
  }
  if (info != nullptr) info->bandHandle = 0;
  map.timeline.spare = nullptr;
  const TimelineMoveAction::Descriptor after(note);
  // A drag that ends on the dates it began with posts nothing, so no empty step is left to undo.
  if (after.start == before.start && after.end == before.end) return;
  NodeVector moved;
  moved.push_back(note);
  note->PostAction(std::make_unique<TimelineMoveAction>(moved, note, before, after));
}

// Links.

bool CMapPane::Locate(const Node* note, SPoint& global) {
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || GetDrawingPolicy() == nullptr) return false;
  // The centre is in the pane's own coordinates and passes through the port's to become global,
  // the form Linkable::Track gets as its start.
  global = LocalToPortPoint(GetDrawingPolicy()->GetLinkWidgetRect(info, info->frame).Center());
  PortToGlobalPoint(global);
  return true;
}

void CMapPane::ClickOnLinkWidget(const SEvent& event, LayoutInfo* info, int) {
  if (info == nullptr) return;
  SPoint start;
  if (!Locate(info->note, start)) return;
  LinkRecord record;
  record.source = info->note;
  // When tracking reports that it handled the gesture, the work is done. Otherwise the click
  // counts as a request for the link menu.
  if (Linkable::Track(start, record, event.GetMac().desktopWhen)) return;
  if (GetMenus() != nullptr) GetMenus()->DoLinkMenu(event.Where(), info, event.ControlKey());
}

// The context menus' commands.

void CMapPane::ProcessMenuCommand(CommandT command, const SPoint& where) {
  if (!ObeyMenuCommand(command, where)) MapPane::ProcessMenuCommand(command, where);
}

bool CMapPane::ObeyMenuCommand(CommandT command, const SPoint& where) {
  switch (command) {
    case cmd_Nothing:
      // Reporting this command as obeyed keeps it from being passed on to MapPane.
      return true;
    case cmd_NewAgentHere:
      MakeNote(1, where);
      return true;
    case cmd_NewAdornmentHere:
      MakeNote(2, where);
      return true;
    case cmd_NewNoteHere:
      MakeNote(0, where);
      return true;
    case cmd_PastePictureHere:
      PastePictureToMap(where);
      return true;
    default:
      return false;
  }
}

// The kind is 0 for a plain note, 1 for an agent and 2 for an adornment. The layout policy turns
// the point into map coordinates or refuses it, and a refusal only beeps.
void CMapPane::MakeNote(int kind, const SPoint& where) {
  Node* parent = GetParent();
  Hypertext* model = GetHypertext();
  if (parent == nullptr || model == nullptr || GetLayoutPolicy() == nullptr) return;
  double x = 0;
  double y = 0;
  if (!GetLayoutPolicy()->CanCreateAt(GetScale(), where - GetOffset(), parent, x, y)) {
    QApplication::beep();
    return;
  }
  model->CreateAt(kind, parent, x, y, false, false);
  // CreateAt's result is not used here: the new note is taken to be the parent's youngest son, so
  // nothing may add another child in between.
  NewlyCreated(parent->YoungestSon(), x, y);
}

void CMapPane::PastePictureToMap(const SPoint& where) {
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The clipboard gives decoded pixels, while Picture is built from encoded bytes, so the image is
  // written to memory as PNG first.
  image.save(&buffer, "PNG");
  CreatePictureAdornment(where, Picture(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())));
}

Node* CMapPane::CreatePictureAdornment(const SPoint& where, const Picture& picture) {
  Node* parent = GetParent();
  if (parent == nullptr || GetLayoutPolicy() == nullptr) return nullptr;
  double x = 0;
  double y = 0;
  if (!GetLayoutPolicy()->CanCreateAt(GetScale(), where - GetOffset(), parent, x, y)) return nullptr;
  Adornment* adornment = Adornment::Create(parent, parent->YoungestSon(), x, y, false);
  if (adornment == nullptr) return nullptr;
  MadeByDrop(adornment);
  DressAsPicture(adornment, picture);
  return adornment;
}

void CMapPane::DressAsPicture(Adornment* adornment, const Picture& picture) const {
  adornment->ForPicture(picture);
  adornment->Set("Color", std::string("transparent"));
  const double scale = GetScale() > 0 ? GetScale() : kStandardScale;
  const SRect bounds = picture.Bounds();
  // The size is the next whole unit above the picture's. At a scale of 36, 50 pixels give 2 units
  // and exactly 72 give 3, so even a tiny picture gets a full unit.
  adornment->SetDouble("Width", std::floor(bounds.Width() / scale) + 1);
  adornment->SetDouble("Height", std::floor(bounds.Height() / scale) + 1);
}

// Pictures dragged onto the map.

bool CMapPane::IsAcceptable(PictureDrag* drag) {
  // Pictures are taken only over bare map. Accept repeats the test at the drop, as the pointer may
  // have moved onto a note by then.
  return MapPane::IsAcceptable(drag) && FindDropTarget(drag->WhereLocal(), nullptr).note == nullptr;
}

bool CMapPane::Accept(PictureDrag* drag, std::uint32_t, const SRect& itemBounds) {
  Node* parent = GetParent();
  if (parent == nullptr) return false;
  const DropTarget target = FindDropTarget(drag->WhereLocal(), nullptr);
  if (target.note != nullptr) return false;
  const std::string bytes = drag->GetPicture();
  const Picture picture(Bytes(bytes.begin(), bytes.end()));
  // The data is checked before anything is created, so a drag that is no image leaves no blank
  // adornment behind.
  if (!picture.IsImage() || picture.Bounds().IsEmpty()) return false;
  Adornment* adornment = Adornment::Create(parent, parent->YoungestSon(), 0, 0, false);
  if (adornment == nullptr) return false;
  MadeByDrop(adornment);
  DressAsPicture(adornment, picture);
  // The adornment was made at 0, 0 and gets its real place here, after DressAsPicture has given it
  // its size.
  DoDrop(adornment, target, itemBounds.Center(), itemBounds, false, false, NodeVector());
  return true;
}

void CMapPane::ImportWebTamblet(const SFile& file, Node* note) {
  if (note != nullptr) TambletImporter(file, note).Import();
}
