#pragma once
// What the box tools share beyond the field mechanism: the "Gå till..." link
// rule (recalculate for the port link, leave this window, open the target
// without the command's checks), the links' enabled state, and the input
// power the port windows compute the air speed at.

#include <QString>

#include "widgets/windowid.h"

class QDialog;

namespace kavelo {

class LinkList;
class NumericFields;
class Services;

/// How a box tool leaves for another tool through a link.
enum class LinkLeave {
    /// Close (or hide) this window, then open the target.
    Hide,
    /// The same, except that the port window opens above this one, which
    /// closes when it returns ("Lådförslag").
    PortOnTop,
};

/// Follows a link from a box tool `self`: "Basreflexrör" recalculates first,
/// then opens the port window of the box type (nothing for a closed box, or
/// when `self` is a port window); a link to `self` does nothing; any other
/// target closes (or hides) this window and then opens the target modally,
/// without the command's checks, from the event loop once this window's
/// modal loop has ended.
void followBoxToolLink(Services& services, QDialog& window, WindowId self, WindowId link,
                       LinkLeave leave = LinkLeave::Hide);

/// Connects a box tool's link list: a click, once the field it left has been
/// checked (and when that field's text was taken), follows the link.
void connectBoxToolLinks(Services& services, QDialog& window, LinkList& links,
                         NumericFields* fields, WindowId self, LinkLeave leave = LinkLeave::Hide);

/// Enables each link whose window exists; "Basreflexrör" only for a box with
/// a port.
void refreshBoxToolLinks(Services& services, LinkList& links);

/// The input power of the settings window's power field (watts, as text),
/// "50" when the settings window is not part of the program.
QString inputPowerText(Services& services);

}  // namespace kavelo
