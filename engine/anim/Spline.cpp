#include "engine/anim/Spline.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Centripetal knot spacing: the square root of the distance, kept above zero for repeated knots.
float KnotSpacing(const glm::vec3& a, const glm::vec3& b) {
    return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}

}  // namespace

Spline::Spline(SplineDescription description) : m_description(std::move(description)) {
    const int knots = static_cast<int>(m_description.Knots.size());
    if (knots < 2) {
        return;
    }
    m_segments = m_description.Closed ? knots : knots - 1;
    const int entries = m_segments * SamplesPerSegment + 1;
    m_distances.reserve(static_cast<size_t>(entries));
    m_distances.push_back(0.0f);
    glm::vec3 previous = EvaluateSegment(0, 0.0f);
    // Summed in double: a long road of many segments would otherwise drift by float rounding.
    double total = 0.0;
    for (int i = 1; i < entries; ++i) {
        const int segment = std::min((i - 1) / SamplesPerSegment, m_segments - 1);
        const float u =
            static_cast<float>(i - segment * SamplesPerSegment) / static_cast<float>(SamplesPerSegment);
        const glm::vec3 point = EvaluateSegment(segment, u);
        total += static_cast<double>(glm::length(point - previous));
        m_distances.push_back(static_cast<float>(total));
        previous = point;
    }
}

glm::vec3 Spline::Knot(int index) const {
    const auto& knots = m_description.Knots;
    const int count = static_cast<int>(knots.size());
    if (m_description.Closed) {
        return knots[static_cast<size_t>(((index % count) + count) % count)].Position;
    }
    if (index < 0) {
        return 2.0f * knots[0].Position - knots[1].Position;
    }
    if (index >= count) {
        return 2.0f * knots[static_cast<size_t>(count - 1)].Position -
               knots[static_cast<size_t>(count - 2)].Position;
    }
    return knots[static_cast<size_t>(index)].Position;
}

glm::vec3 Spline::EvaluateSegment(int segment, float u) const {
    const auto& knots = m_description.Knots;
    if (m_description.Kind == SplineKind::Bezier) {
        const SplineKnot& start = knots[static_cast<size_t>(segment)];
        const SplineKnot& end = knots[static_cast<size_t>((segment + 1) % static_cast<int>(knots.size()))];
        const glm::vec3 a = start.Position;
        const glm::vec3 b = start.Position + start.TangentOut;
        const glm::vec3 c = end.Position + end.TangentIn;
        const glm::vec3 d = end.Position;
        const float v = 1.0f - u;
        return v * v * v * a + 3.0f * v * v * u * b + 3.0f * v * u * u * c + u * u * u * d;
    }
    // Barry and Goldman's pyramid for the centripetal Catmull-Rom segment from p1 to p2.
    const glm::vec3 p0 = Knot(segment - 1);
    const glm::vec3 p1 = Knot(segment);
    const glm::vec3 p2 = Knot(segment + 1);
    const glm::vec3 p3 = Knot(segment + 2);
    const float t0 = 0.0f;
    const float t1 = t0 + KnotSpacing(p0, p1);
    const float t2 = t1 + KnotSpacing(p1, p2);
    const float t3 = t2 + KnotSpacing(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const glm::vec3 a1 = (t1 - t) / (t1 - t0) * p0 + (t - t0) / (t1 - t0) * p1;
    const glm::vec3 a2 = (t2 - t) / (t2 - t1) * p1 + (t - t1) / (t2 - t1) * p2;
    const glm::vec3 a3 = (t3 - t) / (t3 - t2) * p2 + (t - t2) / (t3 - t2) * p3;
    const glm::vec3 b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
    const glm::vec3 b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
    return (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
}

glm::vec3 Spline::Evaluate(float t) const {
    if (m_segments == 0) {
        return m_description.Knots.empty() ? glm::vec3(0.0f) : m_description.Knots[0].Position;
    }
    // NaN passes through clamp and would become a wild segment index: it stands for the start.
    const float g = (std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f)) * static_cast<float>(m_segments);
    const int segment = std::min(static_cast<int>(g), m_segments - 1);
    return EvaluateSegment(segment, g - static_cast<float>(segment));
}

SplineSample Spline::SampleAtDistance(float distance) const {
    SplineSample sample;
    if (m_segments == 0) {
        sample.Position = Evaluate(0.0f);
        return sample;
    }
    const float length = Length();
    // NaN, and an infinity on a closed spline (it has no place on the loop), stand for the start; on an
    // open spline an infinity clamps to an end like any distance beyond it.
    if (std::isnan(distance) || (m_description.Closed && std::isinf(distance))) {
        distance = 0.0f;
    }
    if (m_description.Closed && length > 0.0f) {
        distance = std::fmod(distance, length);
        if (distance < 0.0f) {
            distance += length;
        }
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    // The table entry at or below the distance, then a straight blend to the next one.
    const auto above = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const size_t next = std::min(static_cast<size_t>(above - m_distances.begin()), m_distances.size() - 1);
    const size_t index = next == 0 ? 0 : next - 1;
    const float span = m_distances[next] - m_distances[index];
    const float fraction = span > 0.0f ? (distance - m_distances[index]) / span : 0.0f;
    const float g = (static_cast<float>(index) + fraction) / static_cast<float>(SamplesPerSegment);
    const int segment = std::min(static_cast<int>(g), m_segments - 1);
    const float u = std::clamp(g - static_cast<float>(segment), 0.0f, 1.0f);
    sample.Position = EvaluateSegment(segment, u);

    constexpr float Step = 1e-3f;
    glm::vec3 direction = EvaluateSegment(segment, std::min(u + Step, 1.0f)) -
                          EvaluateSegment(segment, std::max(u - Step, 0.0f));
    if (glm::dot(direction, direction) < 1e-12f) {
        // A handle or repeated knot stalls the curve here: face along the segment instead.
        direction = EvaluateSegment(segment, 1.0f) - EvaluateSegment(segment, 0.0f);
    }
    if (glm::dot(direction, direction) >= 1e-12f) {
        sample.Tangent = glm::normalize(direction);
        sample.Rotation = Transform::LookRotation(sample.Tangent);
    }
    return sample;
}

glm::vec3 Spline::PositionAtDistance(float distance, const glm::vec3& localOffset) const {
    const SplineSample sample = SampleAtDistance(distance);
    return sample.Position + sample.Rotation * localOffset;
}

}  // namespace engine
