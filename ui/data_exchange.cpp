#include "data_exchange.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "engine_messages.h"
#include "main_form.h"
#include "program_info.h"
#include "qt_text.h"
#include "shell.h"

namespace tessaro {

void ShowWhole(QLineEdit* field, const QString& text, int limit) {
    ShowWhole(field, static_cast<std::size_t>(text.size()), limit);
}

void ShowWhole(QLineEdit* field, std::size_t length, int limit) {
    field->setMaxLength(TypingLimit(limit, length));
}

// Restores the earlier value instead of false, so a nested exchange does not end the outer one's
// mark.
class DataExchange::RunningScope {
public:
    explicit RunningScope(bool& running) : running_(running), previous_(running) {
        running_ = true;
    }
    ~RunningScope() { running_ = previous_; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& running_;
    bool previous_;
};

void DataExchange::BindText(QLineEdit* field, QString* member, int limit) {
    bindings_.push_back({field, nullptr, member, nullptr, nullptr, limit});
}

void DataExchange::BindSecret(QLineEdit* field, SecretU16String* member, int limit) {
    bindings_.push_back({field, nullptr, nullptr, member, nullptr, limit});
}

void DataExchange::BindCheck(QAbstractButton* box, int* member) {
    bindings_.push_back({nullptr, box, nullptr, nullptr, member, 0});
}

bool DataExchange::Pull() {
    bool tooLong = false;
    QLineEdit* failed = nullptr;
    int failedLimit = 0;
    {
        const RunningScope scope(running_);
        for (const Binding& row : bindings_) {
            if (row.box) {
                *row.flag = row.box->isChecked() ? 1 : 0;
                continue;
            }
            std::size_t size = 0;
            if (row.secret) {
                const QString typed = row.field->text();
                row.secret->Wipe();
                row.secret->str().assign(U16View(typed));
                size = static_cast<std::size_t>(typed.size());
            } else {
                *row.text = row.field->text();
                size = static_cast<std::size_t>(row.text->size());
            }
            if (OverLimit(size, row.limit)) {
                tooLong = true;
                failed = row.field;
                failedLimit = row.limit;
                break;
            }
        }
    }
    if (!tooLong) return true;
    shell_.ShowMessage(&owner_, MessageIcon::Warning, QString::fromLatin1(kProgramName),
                       QString::fromStdString(TooLongMessage(failedLimit)));
    failed->setFocus(Qt::OtherFocusReason);
    failed->selectAll();
    return false;
}

void DataExchange::Push() {
    const RunningScope scope(running_);
    for (const Binding& row : bindings_) {
        if (row.box) {
            row.box->setChecked(*row.flag != 0);
            continue;
        }
        if (row.secret) {
            const std::u16string_view secret = row.secret->view();
            if (row.limit > 0) ShowWhole(row.field, secret.size(), row.limit);
            if (PushWrites(U16View(row.field->text()) != secret, secret.size())) {
                row.field->setText(OwnCopy(secret));
            }
            continue;
        }
        if (row.limit > 0) ShowWhole(row.field, *row.text, row.limit);
        if (PushWrites(row.field->text() != *row.text,
                       static_cast<std::size_t>(row.text->size()))) {
            row.field->setText(*row.text);
        }
    }
}

}  // namespace tessaro
