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
    void ShowMessage(QWidget* owner, MessageIcon icon, const QString& caption, const QString& text,
                     const QString& detail = QString()) override {
        messages.push_back({owner, icon, caption, text, detail});
        if (whileMessageShown) whileMessageShown();
    }
    QString GetOpenFileName(QWidget*, const QString& filter) override {
        filters.push_back(filter);
        if (fileAnswers.empty()) return QString();  // the user cancelled
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    QString GetSaveFileName(QWidget* owner, const QString& filter) override {
        saveRequests.push_back({owner, filter});
        if (saveAnswers.empty()) return QString();  // the user cancelled
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void OpenUrl(const QString& url) override { openedUrls.push_back(url); }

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
};

}  // namespace tessaro::test
