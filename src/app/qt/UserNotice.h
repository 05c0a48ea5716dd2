#pragma once
// A message box for the application's commands, replaceable so tests can see what would be
// said without a modal box waiting for a click.

#include <functional>

class QString;
class QWidget;

namespace tessaro {

enum class NoticeKind { Information, Warning };

using ShowNotice = std::function<void(QWidget* parent, NoticeKind kind, const QString& text)>;

// A modal message box titled with the program's name.
void ShowNoticeBox(QWidget* parent, NoticeKind kind, const QString& text);

}  // namespace tessaro
