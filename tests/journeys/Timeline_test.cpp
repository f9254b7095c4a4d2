// A person opens a container's timeline from the View menu, drags a bar
// along it, undoes and redoes the move, saves and opens the document again;
// then opens the timeline's export, names it and copies the web-page
// fragment, which holds the timeline's events, to the clipboard. Through the
// X server, a bar dragged in steps moves both its dates by the distance
// dragged, the window drawing it at the mouse while the button is down, and
// Undo draws the window as it was before the drag.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <functional>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/Hypertext.h"
#include "otherviews/timeline/TimelineView.h"

namespace fs = std::filesystem;

namespace {

std::string Item(int id, const std::string& name, const std::string& inside) {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
         "</attribute>\n" + inside + "</item>\n";
}

std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

// Plans holds a launch of two days, with a title wider than its bar, and a
// review on one day.
std::string PlansDocument() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
         Item(100, "root",
              Item(1, "Plans",
                   Item(2, "Launch of the new garden",
                        Attribute("StartDate", "2009-01-01T12:00:00Z") + Attribute("EndDate", "2009-01-03T12:00:00Z")) +
                       Item(3, "Review", Attribute("StartDate", "2009-01-10T12:00:00Z")))) +
         "</lorrimond>\n";
}

// The plans document written into the person's files; its path.
fs::path WritePlansDocument(const Person& person) {
  const fs::path file = person.Files() / "Plans.lrd";
  std::ofstream(file, std::ios::binary) << PlansDocument();
  return file;
}

TimelineView* FrontTimeline(HypertextDoc& document) {
  return dynamic_cast<TimelineView*>(document.FindView(TimelineView::kKind, nullptr));
}

// How the journey clicks: through Qt or through the X server.
using Click = std::function<void(QWidget*, QPoint)>;

// Chooses Plans on the document's map with the click and opens its timeline
// from the View menu; the timeline's pane once it is in front, or null (and
// a failure) where a step fails.
MapPane* OpenPlansTimeline(Person& person, HypertextDoc& document, const Click& click) {
  const Node* plans = document.GetHypertext()->FindNodeNamed("Plans");
  MapPane* map = person.SwitchToMap();
  if (plans == nullptr || map == nullptr) {
    ADD_FAILURE() << "no map showing Plans";
    return nullptr;
  }
  click(map->GetWidget(), Person::NoteOnMap(*map, plans));
  if (!person.ChooseMenuItem("View", "Timeline") ||
      !Person::WaitUntil([&] { return person.FrontWindowTitle() == "Timeline: Plans"; })) {
    ADD_FAILURE() << "no timeline of Plans in front: " << person.FrontWindowTitle();
    return nullptr;
  }
  TimelineView* timeline = FrontTimeline(document);
  if (timeline == nullptr) ADD_FAILURE() << "the window in front is no timeline";
  return timeline != nullptr ? timeline->Pane() : nullptr;
}

const Click kPersonClick = [](QWidget* widget, QPoint at) { Person::Click(widget, at); };

// Counts the paints of a window's widgets while the mouse button is down,
// and where the note's bar lay at the last of them.
class PaintsWhileDown : public QObject {
 public:
  PaintsWhileDown(QWidget* window, const MapPane& pane, const Node* note)
      : window_(window), pane_(pane), note_(note) {
    QApplication::instance()->installEventFilter(this);
  }
  ~PaintsWhileDown() override { QApplication::instance()->removeEventFilter(this); }
  int Count() const { return count_; }
  std::int32_t LastLeft() const { return lastLeft_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_ &&
        QGuiApplication::mouseButtons() != Qt::NoButton) {
      ++count_;
      if (const LayoutInfo* info = pane_.FindInfoFor(note_)) lastLeft_ = info->frame.Left();
    }
    return false;
  }

 private:
  QWidget* window_;
  const MapPane& pane_;
  const Node* note_;
  int count_ = 0;
  std::int32_t lastLeft_ = 0;
};

class XInputTimeline : public XInputJourney {
 protected:
  // A press on a title may yet open its name for editing: Escape leaves it.
  static void LeaveNameUnedited(const MapPane& pane) {
    if (Person::WaitUntil([&] { return pane.EditingName(); }, std::chrono::milliseconds(1500))) {
      XServer::Key(QStringLiteral("Escape"));
    }
    ASSERT_TRUE(Person::WaitUntil([&] { return !pane.EditingName(); }));
  }
};

}  // namespace

TEST_F(Journey, APersonMovesABarOnTheTimelineAndCopiesItsExport) {
  ASSERT_TRUE(person.Start({WritePlansDocument(person).string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Node* launch = document->GetHypertext()->FindNodeNamed("Launch of the new garden");
  ASSERT_NE(launch, nullptr);
  MapPane* pane = OpenPlansTimeline(person, *document, kPersonClick);
  ASSERT_NE(pane, nullptr);

  // The bar moves 100 pixels later; its end keeps the bar's length.
  const STime start = launch->GetDate("StartDate");
  const std::int64_t length = launch->GetDate("EndDate") - start;
  const QPoint from = Person::NoteOnMap(*pane, launch);
  Person::Drag(pane->GetWidget(), from, from + QPoint(100, 0));
  ASSERT_TRUE(Person::WaitUntil([&] { return launch->GetDate("StartDate") > start; }));
  // The drag's last steps may still be under way.
  STime moved = launch->GetDate("StartDate");
  for (STime before(0); !(before == moved); moved = launch->GetDate("StartDate")) {
    before = moved;
    Person::Wait(std::chrono::milliseconds(300));
  }
  EXPECT_NEAR(double(launch->GetDate("EndDate") - moved), double(length), 1.0);
  EXPECT_EQ(launch->GetLong("TimelineBand"), 0);
  // A press on a title may yet open its name for editing; the keys below are
  // for the document.
  ASSERT_TRUE(Person::WaitUntil([&] { return pane->EditingName(); }, std::chrono::milliseconds(1500)) ||
              !pane->EditingName());
  person.Press(Qt::Key_Escape);
  ASSERT_TRUE(Person::WaitUntil([&] { return !pane->EditingName(); }));

  person.CommandKey('Z');
  ASSERT_TRUE(Person::WaitUntil([&] { return launch->GetDate("StartDate") == start; }));
  EXPECT_EQ(launch->GetDate("EndDate") - start, length);
  person.CommandKey('Z', true);
  ASSERT_TRUE(Person::WaitUntil([&] { return launch->GetDate("StartDate") == moved; }));

  HypertextDoc* reopened = SaveAsAndReopen("Plans moved.lrd");
  ASSERT_NE(reopened, nullptr);
  Node* again = reopened->GetHypertext()->FindNodeNamed("Launch of the new garden");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetDate("StartDate"), moved);

  // The export of the reopened document's timeline, named and copied.
  ASSERT_NE(OpenPlansTimeline(person, *reopened, kPersonClick), nullptr);
  QApplication::clipboard()->clear();
  person.WillAnswer([](QWidget& dialog) {
    if (!Person::FillField(dialog, "Timeline name:", "garden")) return false;
    return Person::ClickButton(&dialog, "Copy");
  });
  ASSERT_TRUE(Person::ClickButton(person.FrontWindow(), "Export\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return !QApplication::clipboard()->text().isEmpty(); }));
  const std::string copied = QApplication::clipboard()->text().toStdString();
  EXPECT_NE(copied.find("<canvas id=\"garden\""), std::string::npos) << copied;
  EXPECT_NE(copied.find("var theTimeline_garden=Timeline.create({element:\"garden\""), std::string::npos) << copied;
  EXPECT_NE(copied.find("label:\"Launch of the new garden\""), std::string::npos) << copied;
  EXPECT_NE(copied.find("label:\"Review\""), std::string::npos) << copied;
  EXPECT_TRUE(person.AnsweredAll());
}

TEST_F(XInputTimeline, ABarDraggedInStepsMovesBothDatesByTheDistanceAndUndoDrawsItBack) {
  const fs::path file = WritePlansDocument(person);
  HypertextDoc* document = OpenInFront(file);
  ASSERT_NE(document, nullptr);
  Node* launch = document->GetHypertext()->FindNodeNamed("Launch of the new garden");
  ASSERT_NE(launch, nullptr);
  MapPane* pane = OpenPlansTimeline(person, *document, XServer::Click);
  ASSERT_NE(pane, nullptr);
  QWidget* window = pane->GetWidget()->window();
  ASSERT_TRUE(XServer::BringToFront(window));
  XServer::Click(pane->GetWidget(), Person::NoteOnMap(*pane, launch));
  ASSERT_TRUE(Person::WaitUntil([&] { return launch->IsSelected(); }));
  LeaveNameUnedited(*pane);
  // Away from the notes, so that nothing the pointer rests on is lit.
  const QPoint aside(pane->GetWidget()->width() - 20, pane->GetWidget()->height() - 20);
  XServer::MoveTo(pane->GetWidget(), aside);
  QImage before;
  ASSERT_TRUE(Person::WaitUntil([&] {
    const QImage shown = XServer::Shown(window);
    const bool still = !before.isNull() && shown == before;
    before = shown;
    return still;
  })) << "the window does not hold still";

  const LayoutMap::TimelineInfo axis = pane->GetLayoutMap().timeline;
  const double secondsPerPixel = double(axis.rangeEnd - axis.rangeStart) / axis.fourth;
  const STime start = launch->GetDate("StartDate");
  const STime end = launch->GetDate("EndDate");
  const std::int32_t left = pane->FindInfoFor(launch)->frame.Left();
  const QPoint from = Person::NoteOnMap(*pane, launch);
  constexpr int kAlong = 160;
  {
    const PaintsWhileDown paints(window, *pane, launch);
    XServer::Drag(pane->GetWidget(), from, from + QPoint(kAlong, 0));
    ASSERT_TRUE(Person::WaitUntil([&] { return !(launch->GetDate("StartDate") == start); }));
    EXPECT_GT(paints.Count(), 0) << "nothing was drawn while the button was down";
    EXPECT_NEAR(paints.LastLeft(), left + kAlong, 1) << "the bar was not drawn at the mouse";
  }
  EXPECT_NEAR(double(launch->GetDate("StartDate") - start), kAlong * secondsPerPixel, secondsPerPixel);
  EXPECT_NEAR(double(launch->GetDate("EndDate") - end), double(launch->GetDate("StartDate") - start), 1.0)
      << "the end moved otherwise than the start";
  LeaveNameUnedited(*pane);

  XServer::Key(QStringLiteral("ctrl+z"));
  ASSERT_TRUE(Person::WaitUntil([&] { return launch->GetDate("StartDate") == start; }));
  EXPECT_EQ(launch->GetDate("EndDate"), end);
  XServer::MoveTo(pane->GetWidget(), aside);
  QImage undone;
  EXPECT_TRUE(Person::WaitUntil([&] {
    undone = XServer::Shown(window);
    return undone == before;
  })) << "the window does not draw what it drew before the drag";
  if (undone != before) {
    before.save(QString::fromStdString(testing::TempDir() + "timeline-before-drag.png"));
    undone.save(QString::fromStdString(testing::TempDir() + "timeline-undone.png"));
  }

  person.Save();
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->FindNodeNamed("Launch of the new garden");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetDate("StartDate"), start);
}
