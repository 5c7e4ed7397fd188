#pragma once

#include <QString>
#include <optional>

#include "results/class_results.h"
#include "results/item_analysis.h"

class QPagedPaintDevice;

namespace marvolin::editor {

// The class table and the per-question table of one test as one HTML page,
// in the words of the CSV, for a printer or a PDF file.
QString TablesHtml(const results::TestTable& table, const std::vector<results::QuestionAnalysis>& questions);

// Lays the page out on the device's pages.
void PrintTables(const QString& html, QPagedPaintDevice& device);

// Writes the page as a PDF file of A4 pages turned sideways, where the class
// table's columns fit, in one step; gives why it failed, or none.
std::optional<QString> WriteTablesPdf(const QString& html, const QString& file);

}  // namespace marvolin::editor
