#include "data_exchange.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "engine_messages.h"
#include "main_form.h"
#include "program_info.h"
#include "shell.h"

namespace tessaro {

void ShowWhole(QLineEdit* field, const QString& text, int limit) {
    field->setMaxLength(TypingLimit(limit, static_cast<std::size_t>(text.size())));
}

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
    bindings_.push_back({field, nullptr, member, nullptr, limit});
}

void DataExchange::BindCheck(QAbstractButton* box, int* member) {
    bindings_.push_back({nullptr, box, nullptr, member, 0});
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
            *row.text = row.field->text();
            if (OverLimit(static_cast<std::size_t>(row.text->size()), row.limit)) {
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
        if (row.limit > 0) ShowWhole(row.field, *row.text, row.limit);
        if (PushWrites(row.field->text() != *row.text,
                       static_cast<std::size_t>(row.text->size()))) {
            row.field->setText(*row.text);
        }
    }
}

}  // namespace tessaro
