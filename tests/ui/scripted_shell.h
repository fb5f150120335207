// A Shell that answers file pickers from a prepared list and records what would have been shown.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "shell.h"

// Test failures print Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessaro::test {

struct ShownMessage {
    QWidget* owner;
    MessageIcon icon;
    QString caption;
    QString text;
    QString detail;  // the informative text: the system's reason for a failure
};

class ScriptedShell final : public Shell {
public:
    using Shell::AskYesNo;
    using Shell::GetOpenFileName;
    using Shell::GetSaveFileName;
    using Shell::OpenUrl;
    using Shell::ShowMessage;

    void ShowMessage(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                     std::u16string_view text, std::u16string_view detail) override {
        messages.push_back({WidgetOf(owner), icon, FromShellText(caption), FromShellText(text),
                            FromShellText(detail)});
        if (whileMessageShown) whileMessageShown();
    }
    std::u16string GetOpenFileName(WindowRef, std::u16string_view filter) override {
        filters.push_back(FromShellText(filter));
        if (fileAnswers.empty()) return {};  // the user cancelled
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer.toStdU16String();
    }
    std::u16string GetSaveFileName(WindowRef owner, std::u16string_view filter) override {
        saveRequests.push_back({WidgetOf(owner), FromShellText(filter)});
        if (saveAnswers.empty()) return {};  // the user cancelled
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer.toStdU16String();
    }
    void OpenUrl(std::u16string_view url) override { openedUrls.push_back(FromShellText(url)); }
    bool AskYesNo(WindowRef owner, MessageIcon icon, std::u16string_view caption,
                  std::u16string_view text) override {
        questions.push_back(
            {WidgetOf(owner), icon, FromShellText(caption), FromShellText(text), {}});
        if (yesNoAnswers.empty()) return false;  // No, the default
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    std::vector<ShownMessage> messages;
    std::function<void()> whileMessageShown;
    std::deque<QString> fileAnswers;  // one per Browse; an empty string cancels
    std::vector<QString> filters;
    struct SaveRequest {
        QWidget* owner;
        QString filter;
    };
    std::deque<QString> saveAnswers;  // one per save-type picker; an empty string cancels
    std::vector<SaveRequest> saveRequests;
    std::vector<QString> openedUrls;
    std::vector<ShownMessage> questions;
    std::deque<bool> yesNoAnswers;  // one per question; none left answers No
};

}  // namespace tessaro::test
