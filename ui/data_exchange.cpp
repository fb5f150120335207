#include "data_exchange.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>

#include "engine_messages.h"
#include "main_form.h"
#include "program_info.h"
#include "shell.h"

namespace tessaro {

namespace {

// A text this long is written even when the field already shows it, as the exchange always did.
constexpr qsizetype kAlwaysWrittenLength = 256;

}  // namespace

void ShowWhole(QLineEdit* field, const QString& text, int limit) {
    field->setMaxLength(std::max<int>(limit, static_cast<int>(text.size())));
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
        if (row.field->text() != *row.text || row.text->size() >= kAlwaysWrittenLength) {
            row.field->setText(*row.text);
        }
    }
}

}  // namespace tessaro
