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

#include "boxtools/designhost.h"
#include "core/canvas.h"
#include "core/designstate.h"
#include "core/response.h"
#include "mainwindow/clicktotune.h"

class QAction;
class QLabel;

namespace Ui {
class MainWindow;
}

namespace kavelo {

class BoxWindow;
class Messages;
class ShellServices;

class MainWindow final : public QMainWindow, public DesignHost {
    Q_OBJECT
public:
    /// Creates the window: the creation values, then the settings file (or
    /// the default bass reflex box when an element was opened already).
    /// `host` is the proxy the box window was given; it is pointed here.
    MainWindow(Design& design, Messages& messages, BoxWindow& boxWindow, DesignHostProxy& host,
               ShellServices& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    // DesignHost
    void recalculate() override;
    void setPortCommandAvailable(bool available) override;
    void refreshDiagramTitle() override;
    bool canOpenTool(BoxTool tool) const override;
    void openTool(BoxTool tool) override;
    void showHelp(int topic) override;

    /// Puts an element file first in the recent-element list.
    void addRecentElement(const QString& path);
    /// The title: "Kavelo - " + the box file's path, or "Kavelo - Namnlös..".
    void setTitle();
    /// Opens entry k (0-3) of the recent-element list.
    void openRecentElement(int k);
    /// Saves the curve: copies the design into the saved-curve snapshot.
    void saveCurrentCurve();
    /// Writes the settings file and hides the window ("Huvudmeny").
    void leave();

    /// The drawing the diagram shows.
    const DisplayList& displayList() const { return displayList_; }
    /// The result of the latest recalculation.
    const ResponseResult& lastResult() const { return lastResult_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectCommands();
    void applySettings();
    void updateCaptions();
    void refreshElementView();
    void showCursor(QPointF logical);
    /// Click-to-tune with the read-out the release has just shown.
    void clickInDiagram(Qt::MouseButton button);
    void tuningAdvice();
    void copyDiagram();

    std::unique_ptr<Ui::MainWindow> ui_;
    Design& design_;
    Messages& messages_;
    BoxWindow& box_;
    ShellServices& shell_;
    DesignHostProxy& host_;
    DisplayList displayList_;
    ResponseResult lastResult_;
    RecentElements recent_;
    /// The element model the window's views show; when the design holds
    /// another one (an element opened while the window was away), the views
    /// are refreshed as the window is shown.
    std::string shownModel_;
    QAction* recentSeparator_ = nullptr;
    std::array<QAction*, RecentElements::kMaxEntries> recentActions_{};
};

}  // namespace kavelo
