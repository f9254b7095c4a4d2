// A small movie file built at test time: an MJPEG AVI whose frames are plain
// colours, so that a test can tell which frame is shown.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace movie_files {

using Data = std::string;

inline void LittleEndian(Data& data, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data.push_back(char((value >> (8 * i)) & 0xFF));
}

// A chunk: its tag, its length and its body, padded to an even length.
inline Data Chunk(const std::string& tag, const Data& body) {
  Data chunk = tag;
  LittleEndian(chunk, std::uint32_t(body.size()), 4);
  chunk += body;
  if (body.size() % 2 != 0) chunk.push_back('\0');
  return chunk;
}

inline Data List(const std::string& kind, const Data& body) { return Chunk("LIST", kind + body); }

inline Data JPEG(const QColor& colour, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return Data(bytes.constData(), std::size_t(bytes.size()));
}

// An AVI of one MJPEG video stream at `fps` frames a second, a frame per
// colour. With `junk`, the header of a chunk of that many bytes, whose bytes
// are left out, follows the first frame: WriteWithJunk writes them as a hole.
inline Data MJPEG(const std::vector<QColor>& colours, int width, int height, int fps = 10,
                  std::uint32_t junk = 0) {
  const auto frames = std::uint32_t(colours.size());
  Data main;
  for (std::uint32_t value : {1000000u / std::uint32_t(fps), 0u, 0u, 0x10u, frames, 0u, 1u, 0u,
                              std::uint32_t(width), std::uint32_t(height), 0u, 0u, 0u, 0u})
    LittleEndian(main, value, 4);
  Data stream = "vidsMJPG";
  for (std::uint32_t value : {0u, 0u, 0u, 1u, std::uint32_t(fps), 0u, frames, 0u, 0xFFFFFFFFu, 0u})
    LittleEndian(stream, value, 4);
  LittleEndian(stream, 0, 4);  // frame rectangle: left, top
  LittleEndian(stream, std::uint32_t(width) | (std::uint32_t(height) << 16), 4);
  Data format;
  LittleEndian(format, 40, 4);
  LittleEndian(format, std::uint32_t(width), 4);
  LittleEndian(format, std::uint32_t(height), 4);
  LittleEndian(format, 1, 2);
  LittleEndian(format, 24, 2);
  format += "MJPG";
  LittleEndian(format, std::uint32_t(width * height * 3), 4);
  for (int i = 0; i < 4; ++i) LittleEndian(format, 0, 4);
  const Data header =
      List("hdrl", Chunk("avih", main) + List("strl", Chunk("strh", stream) + Chunk("strf", format)));
  Data movi, index;
  std::uint32_t left = 0;  // the junk bytes left out before the frame
  for (const QColor& colour : colours) {
    const Data jpeg = JPEG(colour, width, height);
    index += "00dc";
    LittleEndian(index, 0x10, 4);
    LittleEndian(index, std::uint32_t(4 + movi.size() + left), 4);
    LittleEndian(index, std::uint32_t(jpeg.size()), 4);
    movi += Chunk("00dc", jpeg);
    if (junk > 0 && left == 0) {
      movi += "JUNK";
      LittleEndian(movi, junk, 4);
      left = junk;
    }
  }
  Data list = "LIST";
  LittleEndian(list, std::uint32_t(4 + movi.size() + left), 4);
  list += "movi" + movi;
  Data riff = "RIFF";
  const Data body = "AVI " + header + list + Chunk("idx1", index);
  LittleEndian(riff, std::uint32_t(body.size() + left), 4);
  return riff + body;
}

inline void Write(const std::filesystem::path& path, const Data& data) {
  std::ofstream(path, std::ios::binary).write(data.data(), std::streamsize(data.size()));
}

// Writes an AVI made with `junk`, its junk a hole in the file: a movie of
// that size whose head and index are small.
inline void WriteWithJunk(const std::filesystem::path& path, const Data& avi, std::uint32_t junk) {
  Data mark = "JUNK";
  LittleEndian(mark, junk, 4);
  const std::size_t hole = avi.find(mark) + mark.size();
  std::ofstream out(path, std::ios::binary);
  out.write(avi.data(), std::streamsize(hole));
  out.seekp(std::streamoff(junk), std::ios::cur);
  out.write(avi.data() + hole, std::streamsize(avi.size() - hole));
}

// `count` frames, each of its own hue, red first.
inline std::vector<QColor> Hues(int count) {
  std::vector<QColor> colours;
  for (int i = 0; i < count; ++i) colours.push_back(QColor::fromHsv((i * 300 / count) % 360, 255, 255));
  return colours;
}

// Whether two colours are alike, as JPEG keeps a plain colour.
inline bool Alike(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
         std::abs(qBlue(a) - qBlue(b)) < 24;
}

// Runs the event loop until the condition holds; false when it never does.
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace movie_files
