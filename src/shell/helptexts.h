#pragma once
// The built-in help: one Swedish text per help topic, built on demand from
// fixed paragraphs. Windows set helpTopic and open the help window, which
// shows the text of that topic.

#include <optional>
#include <string>
#include <string_view>

namespace kavelo {

/// Help topics 0 to 18 have a text; the help window lists 0 to 100.
inline constexpr int kHelpTopicCount = 19;
inline constexpr int kHelpListSize = 101;

/// The topic's name ("Huvudfönstret", "Lådparametrar", ...); empty when the
/// number has no topic.
std::string_view helpTopicName(int topic);

/// The topic's text: it begins with a line break (CR LF), paragraphs are
/// separated by an empty line and a sub-heading stands alone on its line
/// before its paragraph. Nothing when the number has no topic.
std::optional<std::string> helpTopicText(int topic);

}  // namespace kavelo
