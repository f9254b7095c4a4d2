/*
 * Streams a document as XML text straight to disk, without building a model. One root item
 * encloses the containers with their notes, then the rules, the probe note and the agent. Links
 * stand after the root item in the file, so they are gathered in a string while the notes are
 * written and put out last.
 */
#include "PricedNotesDocument.h"

#include <fstream>
#include <string>

namespace {

constexpr int kContainers = 100;
constexpr int kPerContainer = 1000;

// The value goes in unescaped, so callers pass markup characters as entities, such as &quot; in
// the rules.
std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

// An item whose name and further content are written as given.
std::string Item(int id, const std::string& name, const std::string& inside,
                 const char* kind = "item") {
  return std::string("<") + kind + " ID=\"" + std::to_string(id) + "\" Creator=\"me\" >\n" +
         Attribute("Name", name) + inside + "</" + kind + ">\n";
}

std::string Place(int x, int y) {
  return Attribute("Xpos", std::to_string(x)) + Attribute("Ypos", std::to_string(y));
}

// Ids must stay distinct, since links name them: containers take 100 to 199, notes 1001 to 101000,
// clear of the single items (1, 5 to 8) and the finding rules from 920000.
void WriteContainers(std::ofstream& out, std::string& links) {
  int id = 1000;
  for (int c = 0; c < kContainers; ++c) {
    // The item stays open so that its notes nest inside it. Containers stand 20 to a row: c = 45
    // gives x 30, y 6.
    out << "<item ID=\"" << 100 + c << "\" Creator=\"me\" >\n"
        << Attribute("Name", "C" + std::to_string(c)) << Place(c % 20 * 6, c / 20 * 3);
    for (int k = 0; k < kPerContainer; ++k) {
      const int i = c * kPerContainer + k;
      ++id;
      // Status and Price both follow from i % 10, so every open note has price 3.
      out << Item(id, "n" + std::to_string(i),
                  Attribute("Status", i % 10 == 3 ? "open" : "done") +
                      Attribute("Price", std::to_string(i % 10)) + Place(k % 40 * 6, k / 40 * 3) +
                      "<text >text of note " + std::to_string(i) +
                      ": garden outline agent</text>\n");
      // Links a note to the one written next, 1001 to 1002 first; the bound on k keeps the target
      // in the same container.
      if (i % 10 == 0 && k + 1 < kPerContainer) {
        links += "<link name=\"next\" sourceid=\"" + std::to_string(id) +
                 "\" sourcecreator=\"me\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" +
                 std::to_string(id + 1) + "\" destcreator=\"me\" />\n";
      }
    }
    out << "</item>\n";
  }
}

}  // namespace

void WritePricedNotesDocument(const std::filesystem::path& file, int findRules) {
  std::ofstream out(file, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<attrib Name=\"anything\" editable=\"0\" visibleInEditor=\"1\" default=\"\" >\n"
         "<attrib Name=\"User\" parent=\"anything\" editable=\"0\" default=\"\" >\n"
         "<attrib Name=\"Status\" parent=\"User\" editable=\"1\" default=\"\" >\n</attrib>\n"
         "<attrib Name=\"Price\" parent=\"User\" editable=\"1\" type=\"2\" default=\"\" "
         ">\n</attrib>\n"
         "<attrib Name=\"Total\" parent=\"User\" editable=\"1\" type=\"2\" default=\"\" "
         ">\n</attrib>\n"
         "</attrib>\n</attrib>\n"
         "<item ID=\"1\" Creator=\"me\" >\n"
      << Attribute("Name", "Desk");
  std::string links;
  WriteContainers(out, links);
  out << Item(5, "Counter",
              Attribute("Rule", "$Text=count(find($Status==&quot;open&quot;))") + Place(-10, 0))
      << Item(6, "Summer",
              Attribute("Rule", "$Total=sum(find($Price&gt;=0),$Price)") + Place(-10, 3))
      << Item(7, "Probe", "<text >edit me</text>\n" + Place(-10, 6))
      << Item(8, "Open ones", Attribute("AgentQuery", "$Status==&quot;open&quot;") + Place(-10, 9),
              "agent");
  // Only rules with k % 10 == 3 find notes, 10,000 each; the others count 0. Columns of 100 run
  // leftwards: k = 250 stands at x -52, y 150.
  for (int k = 0; k < findRules; ++k) {
    out << Item(920000 + k, "F" + std::to_string(k),
                Attribute("Rule", "$Text=count(find($Status==&quot;open&quot;&amp;$Price==" +
                                      std::to_string(k % 10) + "))") +
                    Place(-40 - 6 * (k / 100), 3 * (k % 100)));
  }
  out << "</item>\n<links >\n" << links << "</links>\n</lorrimond>\n";
}
