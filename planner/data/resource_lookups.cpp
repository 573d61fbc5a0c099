/*
 * Reads the course's resource library through saved queries that take one numeric parameter.
 * firstRow runs a query, hands its first row, if any, to a reader and closes it. The node
 * look-ups, the detail look-up and the type-name look-up all build on it, and they differ only in
 * which fields they copy out and what they leave when there is no row. GetResourceTypes is the one
 * look-up that walks every row, opening qResourceTypes without a parameter. All of them need
 * CourseDB open.
 */
#include "resource_lookups.h"

#include "course_database.h"
#include "runtime/text.h"
#include "saved_query.h"
#include "shared/course_settings.h"
#include "shared/null_text.h"

#include <functional>

namespace {

// Runs the saved query `name` with `id` as its parameter 0 and hands its first row, if any, to `read`.
// False when there is no row.
bool firstRow(const QString& name, qint32 id, const std::function<void(const rt::Recordset&)>& read) {
    // The id goes in as a long (32-bit) value, as parameter 0.
    rt::Recordset rs = SavedQuery(name, rt::Value::longInt(id)).open();
    const bool found = HasRow(rs);
    if (found) read(rs);
    // The recordset is closed whether or not a row was found.
    rs.close();
    return found;
}

// With no row both outputs are reset to false and 0, so a caller's earlier values never survive.
// If reading ResourceID fails, hasPDF may already hold the new value.
void nodeResource(const QString& query, qint32 nodeID, bool& hasPDF, qint32& resourceID) {
    if (!firstRow(query, nodeID, [&](const rt::Recordset& rs) {
            hasPDF = rs.field("HasPDF").toBool();
            resourceID = rs.field("ResourceID").toInt32();
        })) {
        hasPDF = false;
        resourceID = 0;
    }
}

// Starts at 0, so a query without a row yields 0.
qint32 firstResourceID(const QString& query, qint32 nodeID) {
    qint32 id = 0;
    firstRow(query, nodeID, [&](const rt::Recordset& rs) { id = rs.field("ResourceID").toInt32(); });
    return id;
}

// A Null page number reads as 0, which the range check below treats as no range.
qint16 numberOrZero(const rt::Value& v) {
    return v.isNull() ? 0 : v.toInt16();
}

} // namespace

void HasResources(qint32 nodeID, bool& hasPDF, qint32& resourceID) {
    nodeResource(QStringLiteral("qHasResources"), nodeID, hasPDF, resourceID);
}

void TypeHasResources(qint32 nodeID, bool& hasPDF, qint32& resourceID) {
    nodeResource(QStringLiteral("qTypeHasResources"), nodeID, hasPDF, resourceID);
}

void GetResourceDetails(qint32 resourceID, ResourceRecord& rec) {
    firstRow(QStringLiteral("qGetResourceDetails"), resourceID, [&](const rt::Recordset& rs) {
        // Field by field into the caller's record: a failing field keeps those read before it.
        rec.ResourceID = rs.field("ResourceID").toInt32();
        rec.TypeID = rs.field("TypeID").toInt32();
        rec.TreeID = rs.field("TreeID").toInt32();
        rec.Title = rt::trimSpaces(textOrEmpty(rs.field("Title")));
        rec.Duration = rs.field("Duration").toInt16();
        rec.PlanItem = rs.field("PlanItem").toBool();
        rec.SortOrder = rs.field("SortOrder").toInt16();
        rec.PDFFile = rt::trimSpaces(textOrEmpty(rs.field("PDFFile")));
        rec.Descript = rt::trimSpaces(textOrEmpty(rs.field("Descript")));
        rec.Header = rs.field("Header").toBool();
        // Courses of any other version return here, so PDFSpanish and both page fields keep
        // whatever the caller's record held.
        if (CourseSettings.DBVersion != QLatin1String("0101")) return;
        rec.PDFSpanish = textOrEmpty(rs.field("PDFSpanish"));
        rec.pdfpagestart = numberOrZero(rs.field("pdfpagestart"));
        // For example, start 4 and end 2 become 4 to 4; a start of 0 leaves the end as it was
        // read.
        rec.pdfpageend = numberOrZero(rs.field("pdfpageend"));
        // A range that ends before it starts is the start page alone.
        if (rec.pdfpagestart != 0 && rec.pdfpageend < rec.pdfpagestart) rec.pdfpageend = rec.pdfpagestart;
    });
}

QString GetTypeName(qint32 typeID) {
    QString name;
    firstRow(QStringLiteral("qGetTypeName"), typeID,
             [&](const rt::Recordset& rs) { name = rt::trimSpaces(rs.field("Title").toString()); });
    return name;
}

QList<ResourceType> GetResourceTypes() {
    QList<ResourceType> types;
    rt::Recordset rs = CourseDB.queryDef(QStringLiteral("qResourceTypes")).open();
    for (; !rs.eof(); rs.moveNext()) {
        const qint32 id = rs.field("TypeID").toInt32();
        // Ids outside 16 bits are dropped rather than cut down: 70000 would turn into 4464 and
        // fail the comparison, while -5 is kept.
        if (id == qint16(id)) types.append({qint16(id), rt::trimSpaces(rs.field("Title").toString())});
    }
    rs.close();
    return types;
}

// 0 when the node has no row.
qint32 GetTypeResourceID(qint32 nodeID) {
    return firstResourceID(QStringLiteral("qGetTypeResourceID"), nodeID);
}

qint32 GetChapterResourceID(qint32 nodeID) {
    return firstResourceID(QStringLiteral("qGetChapterResourceID"), nodeID);
}
