/*
 * Lays out each selected lesson plan into the report writer, one plan to a page. The plans come
 * from source 0's LessonPlans in date order, and the class line is read once from source 2. Each
 * plan gets the caption heading, the class line, its date, its number and title, a table of its
 * resources from source 1 named through the types in source 4, and then its filled-in objectives.
 * Each objective opens a marked section, so the page printing keeps its heading and text on one
 * page when they fit.
 */
#include "layouts.h"
#include "report_data.h"
#include "report_file.h"
#include "report_writer.h"
#include "runtime/error.h"
#include "runtime/value/date.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTextTable>
#include <optional>

namespace rt {

namespace {

// minutes is already text, and it is empty when the stored duration is null or not positive;
// header marks a row that names a part of the lesson.
struct ResourceRow {
    QString title, descript, type, minutes;
    bool header = false;
};

// Joins the non-empty Teacher, Subject and Period with ", ", so an empty Subject gives "Teacher,
// Period". It returns an empty line when there is no Class row.
QString classLine(ReportData& data) {
    Recordset c = data.rows(2, QStringLiteral("Class"));
    if (c.eof()) return {};
    QStringList parts;
    for (const char* field : {"Teacher", "Subject", "Period"}) {
        const QString text = fieldText(c, QLatin1String(field)).trimmed();
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

// planID goes into the filter as it stands, so it must be the ID as the data hand it back. The
// type table is read only once a plan has resources, and an unknown TypeID leaves the type empty.
// A Duration of 15 gives "15", while a Duration of 0 or null gives "".
QList<ResourceRow> resourcesOf(ReportData& data, const QString& planID) {
    QList<ResourceRow> list;
    Recordset r = data.rows(1, QStringLiteral("LessonResources"), QStringLiteral("LessonPlanID = ") + planID,
                            QStringLiteral("SortOrder, LessonItemID"));
    if (r.eof()) return list;
    QHash<QString, QString> types;
    for (Recordset t = data.rows(4, QStringLiteral("ResourceTypes")); !t.eof(); t.moveNext())
        types.insert(fieldText(t, u"TypeID"), fieldText(t, u"Title").trimmed());
    for (; !r.eof(); r.moveNext()) {
        const Value minutes = r.field(u"Duration");
        list.append(
            {fieldText(r, u"Title").trimmed(), fieldText(r, u"Descript").trimmed(),
             types.value(fieldText(r, u"TypeID")),
             !minutes.isNull() && minutes.toInt32() > 0 ? QString::number(minutes.toInt32()) : QString(),
             r.field(u"Header").toBool()});
    }
    return list;
}

// Not a kept section: a table longer than what is left of a page is split, its heading going with its
// first rows.
void writeResources(ReportWriter& out, const ReportFile& file, const QList<ResourceRow>& resources) {
    out.heading(file.caption(QStringLiteral("RESOURCES")), 2);
    // The first row holds the captions, so resource i goes into row i + 1.
    QTextTable* table = out.table(int(resources.size()) + 1, 3, 1, {64, 24, 12});
    ReportWriter::cell(table, 0, 0, file.caption(QStringLiteral("RESOURCE")), {});
    ReportWriter::cell(table, 0, 1, file.caption(QStringLiteral("TYPE")), {});
    ReportWriter::cell(table, 0, 2, file.caption(QStringLiteral("MINUTES")), {});
    for (int i = 0; i < resources.size(); ++i) {
        const ResourceRow& res = resources[i];
        // A heading row names a part of the lesson; it has no type or minutes of its own.
        if (res.header) {
            ReportWriter::cell(table, i + 1, 0, res.title, res.descript);
            continue;
        }
        // The title and description share one cell on separate lines, or the cell holds the title
        // alone when there is no description.
        ReportWriter::cell(table, i + 1, 0, {},
                           res.descript.isEmpty() ? res.title : res.title + u'\n' + res.descript);
        ReportWriter::cell(table, i + 1, 1, {}, res.type);
        ReportWriter::cell(table, i + 1, 2, {}, res.minutes);
    }
}

// The day of a stored date that carries a time of day, which the database hands back as text.
std::optional<qint32> dayBeforeTime(const Value& date) {
    // Captures the text before a T or a space that is followed by a time such as 9:30, 09:30:15.5
    // or 9:30 PM, so "2021-03-04 09:30:00" yields "2021-03-04". It is built once, as a static.
    static const QRegularExpression withTime(
        QStringLiteral("^\\s*(\\S+?)[T ]\\s*\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(\\s*[AaPp][Mm])?\\s*$"));
    if (date.type() != VarType::String) return std::nullopt;
    const QRegularExpressionMatch match = withTime.match(date.toString());
    return match.hasMatch() ? parseDateText(match.captured(1)) : std::nullopt;
}

// The plan's date written out, its time of day left out; a stored value that is no date is printed as it
// stands.
QString dateText(const Value& date) {
    if (date.isNull()) return {};
    // The form with a time of day is tried first; any other value goes to toDate.
    std::optional<qint32> days = dayBeforeTime(date);
    if (!days) {
        try {
            days = date.toDate();
        } catch (const RuntimeError&) {
            return date.toString();
        }
    }
    return QLocale().toString(dateFromDays(*days), QStringLiteral("dddd MMMM d, yyyy"));
}

} // namespace

void layOutLessonPlans(ReportWriter& out, ReportData& data, const ReportFile& file) {
    data.selectOn(0, QStringLiteral("LessonPlans"));
    const QString classText = classLine(data);
    bool first = true;
    // Sorting by LessonPlanID after LPDate keeps plans on the same day in a fixed order.
    for (Recordset plan = data.selectedRows({}, QStringLiteral("LPDate, LessonPlanID")); !plan.eof();
         plan.moveNext()) {
        // The break goes before every plan but the first, so the report does not open on an empty
        // page.
        if (!first) out.pageBreak();
        first = false;
        out.heading(file.caption(QStringLiteral("HEADING")), 1);
        out.paragraph(classText);
        out.paragraph(dateText(plan.field(u"LPDate")));
        const QString number = fieldText(plan, u"ItemNumber").trimmed();
        const QString title = fieldText(plan, u"Title").trimmed();
        out.heading(number.isEmpty() ? title : number + u' ' + title, 2);

        const QList<ResourceRow> resources = resourcesOf(data, fieldText(plan, u"LessonPlanID"));
        // A plan without resources gets no resources heading and no table.
        if (!resources.isEmpty()) writeResources(out, file, resources);

        // Objective1 to Objective5 pair with the captions OBJECTIVE1 to OBJECTIVE5, and blank
        // objectives are skipped with their captions.
        for (int i = 1; i <= 5; ++i) {
            const QString objective = fieldText(plan, QStringLiteral("Objective%1").arg(i)).trimmed();
            if (objective.isEmpty()) continue;
            const QString caption = file.caption(QStringLiteral("OBJECTIVE%1").arg(i));
            out.section();
            out.heading(caption, 3);
            out.paragraph(objective);
        }
    }
}

} // namespace rt
