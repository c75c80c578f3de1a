#include "camera/DSPreview/CamarasRed.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/TextoUtf8.h"

namespace vintoral {
namespace {

constexpr std::string_view kFile = "Objetos\\Camaras.INI";
constexpr std::string_view kRemark =
    "; Las cámaras de la red, una por línea: Nombre = dirección, rtsp://... o http://... (MJPEG). La "
    "dirección\r\n"
    "; puede llevar usuario y contraseña: rtsp://usuario:clave@192.168.1.20/video. Aparecen detrás de las\r\n"
    "; cámaras conectadas al equipo; <CTRL+W> pasa de una a otra.\r\n";

bool IsAddress(std::string_view address) {
  constexpr std::array<std::string_view, 4> kSchemes = {"rtsp://", "rtsps://", "http://", "https://"};
  return std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) {
    return address.size() > scheme.size() && EqualNoCase(address.substr(0, scheme.size()), scheme);
  });
}

}  // namespace

std::vector<CameraSource> CamarasDe(std::string_view text, int* badLines) {
  std::vector<CameraSource> cameras;
  int bad = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = TrimBlanks(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.starts_with(';')) continue;
    const std::size_t equals = line.find('=');
    const std::string_view name = TrimBlanks(line.substr(0, equals));
    const std::string_view address =
        equals == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(equals + 1));
    // A name with an address in it is a line that went wrong, and may show a password.
    const bool named = !name.empty() && name.find("://") == std::string_view::npos;
    if (!named || !IsAddress(address)) {
      ++bad;
    } else {
      cameras.push_back({UTF8toANSI(name), String(address), {}});
    }
  }
  if (badLines != nullptr) *badLines = bad;
  return cameras;
}

std::vector<CameraSource> LeerCamarasRed(Disk& disk) {
  if (!disk.Exists(kFile)) return {};
  int badLines = 0;
  std::vector<CameraSource> cameras = CamarasDe(disk.ReadAll(kFile).PassOver().value_or(String()), &badLines);
  if (badLines > 0) std::fprintf(stderr, "vintoral: Camaras.INI: %d line(s) name no camera\n", badLines);
  return cameras;
}

void CrearCamarasRed(Disk& disk) {
  if (!disk.Exists(kFile)) disk.Replace(kFile, kRemark).PassOver();
}

}  // namespace vintoral
