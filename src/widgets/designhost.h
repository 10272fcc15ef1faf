#pragma once
// What the box tools share with the main design window, owned by the
// application object so that neither side includes the other's header:
//
// - recalculate(): any window that changed the design asks for the curve to
//   be computed again; the main window does it.
// - recalculated(result): after every recalculation the main window tells
//   every window that shows computed values (the box window's Qtc and
//   colours, the element data, the port windows) through this one signal.
// - the box fields: the box window's type and count selection and its field
//   texts, which the main window reads and sets when it loads a design.
// - the port command and the diagram title, which the box window changes.
// - the design's files: the box file window and the element windows open and
//   save through the main window, which shows what they loaded.
// - the curve choice: the print window ticks the main window's "Aktuell" and
//   "Sparad" and prints its drawing.
// - the tolerance band the main diagram draws behind the current curve, which
//   the "Toleransband" window sets.
// - designChanged: after every change of the design (a box file opened, an
//   element loaded, a suggestion applied, every recalculation). Windows that
//   live on follow it through followDesign, so a hidden window never shows
//   an earlier design when it opens again.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/response.h"
#include "core/summary.h"

class QWidget;

namespace kavelo {

/// The box window's fields as the main window uses them.
class BoxFields {
public:
    virtual ~BoxFields() = default;
    /// The texts of boxvoltext and boxrestext, which the summary line quotes.
    virtual BoxFieldTexts fieldTexts() const = 0;
    /// Writes the field texts, the isobaric box and the count from the design.
    virtual void fillFromDesign() = 0;
    /// Selects a box type as the hidden type list does.
    virtual void selectBoxType(int boxType) = 0;
    /// Selects an element count (1 to 9) as the user would.
    virtual void selectElementCount(int count) = 0;
    /// Whether the type list / the count list has a selection.
    virtual bool hasTypeSelection() const = 0;
    virtual bool hasCountSelection() const = 0;
};

struct ElementRecord;

/// What the file windows ask of the main window, installed by it.
class DesignFiles {
public:
    virtual ~DesignFiles() = default;
    /// Opens a box file ("Hämta låda"): a missing file, a file of another kind
    /// or a failed read shows its message and changes nothing; otherwise the
    /// windows show the design and the title names the file.
    virtual bool openBoxFile(const QString& path) = 0;
    /// Saves the design as a box file at `path`: on success the design's file
    /// and the title follow it; a failure shows its message and changes
    /// nothing.
    virtual bool saveBoxFile(const QString& path) = 0;
    /// Puts an element into the design and shows it (caption, "Aktuell",
    /// the curve).
    virtual void loadElement(const ElementRecord& record) = 0;
    /// Puts an element file first in the recent-element list.
    virtual void addRecentElement(const QString& path) = 0;
    /// The text of the summary line under the diagram (lines joined by CR LF).
    virtual QString summaryText() const = 0;
};

/// The main window's choice of curves ("Aktuell", "Sparad") and its drawing,
/// as the print window uses them.
class CurveChoice {
public:
    virtual ~CurveChoice() = default;
    /// Whether "Aktuell" / "Sparad" is ticked.
    virtual bool currentShown() const = 0;
    virtual bool savedShown() const = 0;
    /// Whether "Sparad" can be ticked: a curve has been saved in this run.
    virtual bool savedAvailable() const = 0;
    /// Ticks the two boxes as given and draws the diagram again.
    virtual void showCurves(bool current, bool saved) = 0;
    /// The diagram's drawing: grid, axis texts and curves, without the
    /// caption lines above it.
    virtual const DisplayList& diagram() const = 0;
};

class DesignHost final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Recomputes the response for the current design and redraws (through
    /// the recalculator the main window installed; nothing without one).
    void recalculate();
    /// The main window installs its recalculation; nullptr removes it.
    void setRecalculator(std::function<void()> recalculator);
    /// The main window reports a finished recalculation: emits recalculated,
    /// then designChanged.
    void publishRecalculation(const ResponseResult& result);
    /// The design changed without a recalculation: emits designChanged.
    void announceDesignChanged();

    /// The box window's fields, while it exists (nullptr otherwise).
    BoxFields* boxFields() const { return boxFields_; }
    void setBoxFields(BoxFields* fields) { boxFields_ = fields; }

    /// The main window's file operations, while it exists (nullptr otherwise).
    DesignFiles* designFiles() const { return designFiles_; }
    void setDesignFiles(DesignFiles* files) { designFiles_ = files; }

    /// The main window's curve choice, while it exists (nullptr otherwise).
    CurveChoice* curveChoice() const { return curveChoice_; }
    void setCurveChoice(CurveChoice* choice) { curveChoice_ = choice; }

    /// An element was made the active one (loaded into the design): the start
    /// menu shows its model, the element data window takes its title.
    void announceElementLoaded(const QString& model, const QString& elementDataTitle);
    /// The element data window's title changes ("Elementdata" after "&Nytt").
    void announceElementDataTitle(const QString& title);

    /// The spreads of the tolerance band every recalculation draws, or
    /// nothing when the band is not shown.
    const std::optional<ToleranceSpreads>& toleranceBand() const { return toleranceBand_; }
    void setToleranceBand(const std::optional<ToleranceSpreads>& band) { toleranceBand_ = band; }

    /// The port command ("Basreflexrör..." and the "Rörparametrar" tool
    /// button): enabled and shown, or disabled and hidden (closed box).
    void setPortCommandAvailable(bool available);
    /// The diagram's title line follows the element count, isobaric coupling
    /// and model.
    void refreshDiagramTitle();

signals:
    /// After every recalculation, with its result.
    void recalculated(const kavelo::ResponseResult& result);
    /// After every change of the design (every recalculation included).
    void designChanged();
    void portCommandAvailabilityChanged(bool available);
    void diagramTitleRefreshRequested();
    void elementLoaded(const QString& model);
    void elementDataTitleChanged(const QString& title);

private:
    std::function<void()> recalculator_;
    BoxFields* boxFields_ = nullptr;
    DesignFiles* designFiles_ = nullptr;
    CurveChoice* curveChoice_ = nullptr;
    std::optional<ToleranceSpreads> toleranceBand_;
};

/// Makes a window that lives on follow the design: `refresh` (which fills the
/// window's fields from the design) runs at every design change that comes
/// while the window is hidden. A shown window made the change itself, or is
/// under the modal window that did, and keeps what its user typed.
void followDesign(QWidget& window, DesignHost& host, std::function<void()> refresh);

}  // namespace kavelo
