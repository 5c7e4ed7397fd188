/*
 * Hooks into Qt's accessibility: the factory installed here answers for Notice objects with an
 * interface that reports the Notification role and gives the label's current text as its name.
 */
#include "editor/notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace marvolin::editor {
namespace {

class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* NoticeFactory(const QString& key, QObject* object) {
  if (key == QLatin1String(Notice::staticMetaObject.className()) && object->isWidgetType()) {
    return new NoticeAccessible(static_cast<QWidget*>(object));
  }
  // Null lets Qt go on looking for another interface for the object.
  return nullptr;
}

}  // namespace

Notice::Notice(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

void InstallNoticeAccessibility() {
  // The static's initialiser runs at the first call only, so later calls don't install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace marvolin::editor
