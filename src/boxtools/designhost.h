#pragma once
// The narrow view of the main design window that the box tools get: they
// change the design, then ask for a recalculation, adjust the port command,
// refresh the diagram title, or move on to another tool window. The tools
// never include the main window's header.

namespace kavelo {

/// The tool windows the "Gå till..." links and the toolbar open.
enum class BoxTool {
    Box,          // "Låda": the box window
    Port,         // "Basreflexrör": the port window of the box type
    QValue,       // "Q-värde"
    ElementData,  // "Elementdata"
    Suggestion,   // "Lådförslag"
};

/// What the main window offers the box tools.
class DesignHost {
public:
    virtual ~DesignHost() = default;

    /// Recomputes the response for the current design and redraws the diagram,
    /// the summary line and the box window's computed fields and colours.
    virtual void recalculate() = 0;

    /// The port command ("Basreflexrör..." and the "Rörparametrar" tool
    /// button): enabled and shown, or disabled and hidden (closed box).
    virtual void setPortCommandAvailable(bool available) = 0;

    /// Sets the diagram's title line from the element count, isobaric
    /// coupling and model.
    virtual void refreshDiagramTitle() = 0;

    /// Whether a tool window exists in this version of the program.
    virtual bool canOpenTool(BoxTool tool) const = 0;

    /// Opens a tool window modally (after the caller has hidden itself).
    virtual void openTool(BoxTool tool) = 0;

    /// Shows the help window at a topic.
    virtual void showHelp(int topic) = 0;
};

/// Forwards to the main window once it exists. The box window is created
/// before the main window (whose creation already switches the box type), so
/// the application object hands the box window this proxy and the main window
/// points it at itself first thing.
class DesignHostProxy final : public DesignHost {
public:
    void setTarget(DesignHost* target) { target_ = target; }

    void recalculate() override {
        if (target_) {
            target_->recalculate();
        }
    }
    void setPortCommandAvailable(bool available) override {
        if (target_) {
            target_->setPortCommandAvailable(available);
        }
    }
    void refreshDiagramTitle() override {
        if (target_) {
            target_->refreshDiagramTitle();
        }
    }
    bool canOpenTool(BoxTool tool) const override { return target_ && target_->canOpenTool(tool); }
    void openTool(BoxTool tool) override {
        if (target_) {
            target_->openTool(tool);
        }
    }
    void showHelp(int topic) override {
        if (target_) {
            target_->showHelp(topic);
        }
    }

private:
    DesignHost* target_ = nullptr;
};

}  // namespace kavelo
