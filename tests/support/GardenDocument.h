// The garden document of the export tests, in the document format: a garden
// with a picture in its text and a child, and a note whose text links to it.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <string>

namespace garden_document {

// A note of a document's XML: its ID, its name, and what else it holds.
inline std::string Item(int id, const std::string& name, const std::string& inside) {
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n<attribute name=\"Name\" >" + name +
         "</attribute>\n" + inside + "</item>\n";
}

// A small green picture, as a document holds it.
inline std::string PictureInBase64() {
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

// The garden also holds `gardenAttributes`; `moreNotes` follow the linking note.
inline std::string Xml(const std::string& gardenAttributes = "", const std::string& moreNotes = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
         Item(100, "root",
              Item(1, "Garden",
                   gardenAttributes +
                       "<text >The garden plan</text>\n<pictures ><picture position=\"4\" left=\"0\" top=\"0\" "
                       "right=\"20\" bottom=\"10\" >" +
                       PictureInBase64() + "</picture></pictures>\n" +
                       Item(2, "Roses", "<text >Roses need sun</text>\n")) +
                  Item(3, "Tools", "<text >See the garden</text>\n") + moreNotes) +
         "<links >\n<link name=\"see\" sourceid=\"3\" sourcecreator=\"me\" sstart=\"8\" slen=\"6\" "
         "style=\"1\" destid=\"1\" destcreator=\"me\" dstart=\"0\" dlen=\"0\" />\n</links>\n</lorrimond>\n";
}

// The same with a template note, "Brief", in a container of its own.
inline std::string WithTemplate() {
  return Xml("", Item(4, "Templates",
                      Item(5, "Brief", "<attribute name=\"IsTemplate\" >true</attribute>\n<text >[^title^]</text>\n")));
}

}  // namespace garden_document
