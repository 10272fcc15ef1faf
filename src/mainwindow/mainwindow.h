#pragma once
// The main design window: the response diagram of the current design, the
// cursor read-out, the -3 dB point, the choice of curves, the summary line,
// and the menus and tool buttons that open the design tools. It owns
// `recalculate`, through which every tool asks for the curve to be redrawn.
// Created once and only hidden when the user leaves it.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "core/designstate.h"
#include "core/response.h"
#include "mainwindow/clicktotune.h"
#include "mainwindow/recentboxes.h"
#include "widgets/designhost.h"
#include "widgets/windowid.h"

class QAction;
class QLabel;

namespace Ui {
class MainWindow;
}

namespace kavelo {

class BoxFields;
class Messages;
class Services;

class MainWindow final : public QMainWindow, public DesignFiles, public CurveChoice {
    Q_OBJECT
public:
    /// Creates the window: the creation values, then the settings file (or
    /// the default bass reflex box when an element was opened already). It
    /// becomes the design host's recalculation; the box window, which holds
    /// the box type and count selection, is created first.
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Recomputes the response for the current design, redraws the diagram
    /// and the summary line, and tells the design host's listeners.
    void recalculate();

    /// Puts an element file first in the recent-element list.
    void addRecentElement(const QString& path) override;
    /// The same for a path as the system names the file (its bytes, which
    /// need not be UTF-8).
    void addRecentElement(const std::string& file);
    /// The title: "Kavelo - " + the box file's path, or "Kavelo - Namnlös..".
    void setTitle();
    /// Opens entry k (0-3) of the recent-element list.
    void openRecentElement(int k);
    /// Opens an element file as a recent-element entry does: a file of
    /// another kind or a failed read shows its message and changes nothing.
    bool openElementFile(const QString& path);
    bool openElementFile(const std::string& file);
    /// Opens a box file ("Hämta låda..."): a missing file, a file of another
    /// kind or a failed read shows its message and leaves the design, its
    /// file and the title as they were. Otherwise the design, the box window
    /// and the diagram show the file, and the title names it.
    bool openBoxFile(const QString& path) override;
    /// The same for a path as the system names the file (a command-line
    /// argument, whose bytes need not be UTF-8).
    bool openBoxFile(const std::string& file);
    /// Writes the design to a box file ("Spara låda"): on success the design
    /// keeps the path and the title names the file; a file that cannot be
    /// written shows its message and leaves the design, its path and the
    /// title as they were.
    bool saveBoxFile(const QString& path) override;
    /// "Spara låda": straight to the design's own file when it has one,
    /// otherwise the box file window in save mode.
    void saveBox();
    /// Puts an element into the design and shows it: the caption, "Aktuell"
    /// when the box has a volume and a tuning, "Sparad" cleared, the curve.
    void loadElement(const ElementRecord& record) override;
    QString summaryText() const override;
    /// Saves the curve: copies the design into the saved-curve snapshot.
    void saveCurrentCurve();
    /// Writes the settings file and hides the window ("Huvudmeny").
    void leave();
    /// Leaves the window and ends the program ("Avsluta").
    void quitProgram();
    /// Opens entry k (0-7) of the recent box files; a file that is gone is
    /// taken off the list with a message.
    void openRecentBox(int k);
    /// The recent box files, newest first.
    const RecentBoxes& recentBoxes() const { return recentBoxes_; }

    /// The drawing the diagram shows.
    const DisplayList& displayList() const { return displayList_; }

    bool currentShown() const override;
    bool savedShown() const override;
    bool savedAvailable() const override;
    /// Ticks "Aktuell" and "Sparad" as given and recalculates.
    void showCurves(bool current, bool saved) override;
    const DisplayList& diagram() const override { return displayList_; }
    /// The result of the latest recalculation.
    const ResponseResult& lastResult() const { return lastResult_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectCommands();
    /// Enables each command whose window is registered.
    void updateCommands();
    void setPortCommandAvailable(bool available);
    void refreshDiagramTitle();
    BoxFields* box() const;
    void applySettings();
    /// Shows a design just read: the box window's type list at
    /// `typeListIndex`, its count and fields, the captions, "Aktuell" ticked,
    /// "Sparad" cleared, and the curve.
    void showLoadedDesign(int typeListIndex);
    void updateCaptions();
    void refreshElementView();
    void showCursor(QPointF logical);
    /// Click-to-tune with the read-out the release has just shown.
    void clickInDiagram(Qt::MouseButton button);
    void tuningAdvice();
    void copyDiagram();
    /// The desktop's keys for the menu commands, named in the tool tips.
    void setStandardShortcuts();
    /// The window's place and the recent boxes, in the program's own settings (Kavelo.conf).
    void restoreProgramSettings();
    void saveProgramSettings();
    void rememberBox(const QString& path);
    void showRecentBoxes();

    std::unique_ptr<Ui::MainWindow> ui_;
    Services& services_;
    Design& design_;
    Messages& messages_;
    DesignHost& host_;
    bool portCommandAvailable_ = true;
    /// The settings file may not be written, and the user was told so.
    bool settingsKeptSaid_ = false;
    std::vector<std::pair<QAction*, WindowId>> windowCommands_;
    DisplayList displayList_;
    ResponseResult lastResult_;
    RecentElements recent_;
    /// The element model the window's views show; when the design holds
    /// another one (an element opened while the window was away), the views
    /// are refreshed as the window is shown.
    std::string shownModel_;
    QAction* recentSeparator_ = nullptr;
    std::array<QAction*, RecentElements::kMaxEntries> recentActions_{};
    RecentBoxes recentBoxes_;
    std::array<QAction*, RecentBoxes::kMaxEntries> recentBoxActions_{};
};

}  // namespace kavelo
