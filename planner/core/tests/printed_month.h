#pragma once

#include <QDate>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// A printed month: one landscape page with the 42 day numbers from the Sunday on or before the month's
// first day, in order; an empty day shows its number and nothing else, so no filler stands alone.
inline void expectOneMonthPage(const QString& pdf, const QDate& first) {
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(doc.pageCount(), 1) << first.toString().toStdString();
    EXPECT_GT(doc.pagePointSize(0).width(), doc.pagePointSize(0).height());
    QStringList expected, numbers;
    const QDate sunday = first.addDays(-(first.dayOfWeek() % 7));
    for (int i = 0; i < 42; ++i) expected << QString::number(sunday.addDays(i).day());
    static const QRegularExpression dayNumber(QStringLiteral("^\\d{1,2}$"));
    const QStringList words = doc.getAllText(0).text().split(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString& word : words)
        if (dayNumber.match(word).hasMatch()) numbers << word;
    EXPECT_EQ(numbers, expected) << first.toString().toStdString();
    EXPECT_EQ(words.count(QStringLiteral(".")), 0) << first.toString().toStdString();
}
