// The blur of drawn shadows: a Gaussian blur of an image's alpha channel, made of
// three box blurs. The image becomes a premultiplied white mask of the blurred
// coverage, ready to be tinted with the shadow colour.
#pragma once

class QImage;

namespace ShadowBlur {

// Blurs the alpha of a Format_ARGB32_Premultiplied image with the given standard
// deviation in pixels; below half a pixel the coverage is kept as it is.
void BlurAlpha(QImage& image, double sigma);

}  // namespace ShadowBlur
