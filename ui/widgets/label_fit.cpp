// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace oathmark::ui {
namespace {

// Measuring a label's text loads its font, which costs start-up time and memory for labels
// on pages nobody has opened yet; a hidden label is measured when it is first shown.
enum class Fit { None, Width, CentredWidth, WrappedHeight };
constexpr const char *kPendingFit = "oathmarkPendingFit";
constexpr const char *kDesignHeight = "oathmarkDesignHeight";

void ApplyFit(QLabel *label, Fit fit)
{
    switch (fit) {
    case Fit::None:
        return;
    case Fit::Width:
    case Fit::CentredWidth: {
        const int needed = label->sizeHint().width();
        if (needed <= label->width())
            return;
        const int left = fit == Fit::CentredWidth ? label->x() - (needed - label->width() + 1) / 2 : label->x();
        label->setGeometry(left, label->y(), needed, label->height());
        return;
    }
    case Fit::WrappedHeight: {
        const int designHeight = label->property(kDesignHeight).toInt();
        label->resize(label->width(), std::max(designHeight, label->heightForWidth(label->width())));
        return;
    }
    }
}

class TFitOnShow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *label = static_cast<QLabel *>(watched);
            const auto fit = static_cast<Fit>(label->property(kPendingFit).toInt());
            label->setProperty(kPendingFit, static_cast<int>(Fit::None));
            ApplyFit(label, fit);
        }
        return false;
    }
};

void FitNowOrOnShow(QLabel *label, Fit fit)
{
    if (label->isVisible()) {
        ApplyFit(label, fit);
        return;
    }
    static TFitOnShow *fitter = new TFitOnShow(QCoreApplication::instance());
    if (!label->property(kPendingFit).isValid())
        label->installEventFilter(fitter);
    // Widening stays pending until shown; a later wrap supersedes an earlier one.
    label->setProperty(kPendingFit, static_cast<int>(fit));
}

} // namespace

void FitWidth(QLabel *label, TGrowth growth)
{
    FitNowOrOnShow(label, growth == TGrowth::AboutCentre ? Fit::CentredWidth : Fit::Width);
}

void SetWrappedText(QLabel *label, const QString &text)
{
    if (!label->property(kDesignHeight).isValid())
        label->setProperty(kDesignHeight, label->height());
    label->setText(text);
    FitNowOrOnShow(label, Fit::WrappedHeight);
}

void SetValueText(QLabel *label, const QString &text)
{
    label->setText(text);
    FitWidth(label);
}

} // namespace oathmark::ui
