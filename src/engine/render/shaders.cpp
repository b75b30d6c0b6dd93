/*
 * Holds the GLSL sources of the renderer and builds them into programs. Each Make function passes
 * a vertex and a fragment source to Link, which compiles both through Compile and throws with the
 * driver's log on failure; the function then looks up the uniform locations and returns them with
 * the program's id. Lit and canvas fragment sources are finished at run time, the first by variant
 * defines and the second by the number of texture slots. Sampler units are set once here, so
 * drawing code has to bind its textures to the same units. The functions need a current GL
 * context, and those that set samplers leave their program in use.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "engine/render/render_state.h"

namespace velmora {
namespace {

// Attributes named with i come from the instance, the others from the vertex. A matrix takes one
// location per column, so iModel fills 4 to 7 and iNormalMatrix 8 to 10, which is why iColor
// starts at 11. Values that are the same over a whole instance are passed flat and skip
// interpolation. The texture transform holds the offset in xy and the scale in zw: (0.5, 0, 0.5,
// 1) maps u from 0..1 to 0.5..1.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iUvTransform;
layout(location = 13) in vec4 iEmission;
layout(location = 14) in float iShadowStrength;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vMaterialColor;
flat out vec4 vEmission;
flat out float vShadowStrength;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(iNormalMatrix * aNormal);
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv * iUvTransform.zw + iUvTransform.xy;
    vColor = aColor;
    vMaterialColor = iColor;
    vEmission = iEmission;
    vShadowStrength = iShadowStrength;
    gl_Position = uViewProjection * world;
}
)";

// Preceded by the version and the choice of variant, `TEXTURED` and `POINT_LIGHTS`.
constexpr const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uShadowTexel;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
uniform vec3 uCameraPosition;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vMaterialColor;
flat in vec4 vEmission;
flat in float vShadowStrength;
out vec4 fragColor;

// Shading is spread over every core and vertex work is not, so the shadow lookup is found here.
float Lit(vec3 n) {
    if (vShadowStrength <= 0.0) return 1.0;
    // Sampling the shadow map a little off the surface keeps a surface from shadowing itself.
    vec3 p = (uShadowMatrix * vec4(vWorld + n * uNormalOffset, 1.0)).xyz;
    if (p.x <= 0.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    p.z = min(p.z, 1.0);
    // Four filtered taps on a turned grid: a soft edge for the price of four lookups.
    vec2 t = uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-1.5, -0.5) * t, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(0.5, -1.5) * t, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(1.5, 0.5) * t, p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 1.5) * t, p.z));
    return 1.0 - vShadowStrength * (1.0 - sum * 0.25);
}

void main() {
#if TEXTURED
    vec4 base = vMaterialColor * vColor * texture(uTexture, vUv);
#else
    vec4 base = vMaterialColor * vColor;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float facing = dot(n, uLightDirection);
    float lit = facing > 0.0 ? Lit(n) : 1.0;
    vec3 diffuse = uAmbient + uLightColor * (max(facing, 0.0) * lit);
    vec3 halfway = normalize(uLightDirection + toEye);
    float shine = facing > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * 0.18 * lit : 0.0;
    vec3 specular = uLightColor * shine;
#if POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositionRange[i].xyz - vWorld;
        float range = uPointPositionRange[i].w;
        float d2 = dot(offset, offset);
        float fade = clamp(1.0 - d2 / (range * range), 0.0, 1.0);
        vec3 l = offset * inversesqrt(max(d2, 1e-8));
        diffuse += uPointColor[i] * (max(dot(n, l), 0.0) * fade * fade);
    }
#endif
    vec3 c = base.rgb * diffuse + specular + vEmission.rgb;
    if (vEmission.a > 0.5) c = vec3(dot(c, vec3(0.299, 0.587, 0.114)));
    fragColor = vec4(c, base.a);
}
)";

// Reads the position and model matrix from the same locations as the lit shader, 0 and 4, so one
// layout of mesh and instance data can feed both.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
}
)";

// Depth is written without the shader's help, so there is nothing to compute and no colour output.
constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Positions arrive in world space, already turned to the camera by BuildParticles, so there is no
// model matrix. Location 1 is the texture coordinate here, not the normal as in the lit shader.
constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Particles take no light or shadow; their colour is the vertex colour times the texture.
constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Positions are in pixels from the bottom left, the same origin as gl_FragCoord, which the clip
// test relies on. On a screen 800 wide, x = 400 becomes 0 and x = 800 becomes 1. The clip arrives
// as corner and size and leaves as two corners: (10, 20, 100, 50) becomes (10, 20, 110, 70). The
// slot travels as a float, and adding a half before the cut to int rounds it to the nearest whole
// number.
constexpr const char* kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aGrey;
layout(location = 5) in float aSlot;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
flat out float vGrey;
flat out int vSlot;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = vec4(aClip.xy, aClip.xy + aClip.zw);
    vGrey = aGrey;
    vSlot = int(aSlot + 0.5);
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The fragment stage for draws of up to `slots` textures. Samplers take only constant indices, and
// the device may run every branch of the choice for every pixel, so a draw of few textures gets a
// shorter choice. The slopes are found before the branches, where they are defined for every pixel.
std::string CanvasFragment(int slots) {
    // For 3 slots this makes tests for 0 and 1 and a plain return for 2. The last slot needs no
    // test, so the function returns on every path and a single slot has no branch at all. There
    // must be at least one slot, as the last line names slots - 1.
    std::string choice;
    for (int slot = 0; slot + 1 < slots; ++slot)
        choice +=
            fmt::format("    if (vSlot == {0}) return textureGrad(uTextures[{0}], vUv, dx, dy);\n", slot);
    choice += fmt::format("    return textureGrad(uTextures[{}], vUv, dx, dy);\n", slots - 1);
    // This text is a format string, so the braces of the GLSL are doubled and the single pairs
    // take the slot count and the choice.
    return fmt::format(R"(#version 300 es
precision highp float;
uniform sampler2D uTextures[{}];
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
flat in float vGrey;
flat in int vSlot;
out vec4 fragColor;

vec4 Sample(vec2 dx, vec2 dy) {{
{}}}

void main() {{
    vec2 dx = dFdx(vUv), dy = dFdy(vUv);
    // Clipping here rather than by scissor lets quads with different clips share one draw.
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x >= vClip.z || p.y >= vClip.w) discard;
    vec4 c = vColor * Sample(dx, dy);
    if (vGrey > 0.5) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}}
)",
                       slots, choice);
}

// The caller owns the returned shader and has to delete it. The name appears only in the error
// message.
GLuint Compile(GLenum kind, const char* source, const char* name) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The buffer starts as zeros and the message is read as a C string, so it ends where the
        // driver's log does. A longer log is cut to fit.
        std::string log(4096, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // The log goes with the shader, so it is read before the deletion.
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("The {} shader does not compile: {}", name, log.c_str()));
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion and lives on until the program
    // goes. From here the program is the one object left to manage.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log(4096, '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The {} shaders do not link: {}", name, log.c_str()));
    }
    return program;
}

}  // namespace

// The variant is a set of bits: kLitTextured adds the texture lookup and kLitPointLights the light
// loop, so surfaces without them do not pay for them. In every variant the shadow dims the main
// light alone. With strength 0.8 and two of four taps lit, the factor is 1 - 0.8 * (1 - 0.5) =
// 0.6. An emission alpha above 0.5 turns the result grey.
LitProgram MakeLitProgram(int variant) {
    LitProgram p;
    // GLSL wants the version before any other code, so the defines go between it and the body. The
    // body is passed as an argument and not as the format, so its braces need no doubling.
    const std::string fragment =
        fmt::format("#version 300 es\n#define TEXTURED {}\n#define POINT_LIGHTS {}\n{}",
                    (variant & kLitTextured) ? 1 : 0, (variant & kLitPointLights) ? 1 : 0, kLitFragment);
    p.id = Link(kLitVertex, fragment.c_str(), "lit");
    // A uniform the variant does not use yields -1, which later glUniform calls quietly ignore, so
    // the lookups need no cases.
    const auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProjection = at("uViewProjection");
    p.shadowMatrix = at("uShadowMatrix");
    p.normalOffset = at("uNormalOffset");
    p.texture = at("uTexture");
    p.shadowMap = at("uShadowMap");
    p.lightDirection = at("uLightDirection");
    p.lightColor = at("uLightColor");
    p.ambient = at("uAmbient");
    p.shadowTexel = at("uShadowTexel");
    p.pointCount = at("uPointCount");
    p.pointPositionRange = at("uPointPositionRange");
    p.pointColor = at("uPointColor");
    p.cameraPosition = at("uCameraPosition");
    // Samplers start at unit 0, and a draw fails when two samplers of different types share a
    // unit. The shadow sampler is therefore moved to unit 1 before first use; the setting stays
    // with the program.
    glUseProgram(p.id);
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    return p;
}

// It has no samplers, so unlike the others it need not be made current here.
DepthProgram MakeDepthProgram() {
    DepthProgram p;
    p.id = Link(kDepthVertex, kDepthFragment, "depth");
    p.viewProjection = glGetUniformLocation(p.id, "uViewProjection");
    return p;
}

ParticleProgram MakeParticleProgram() {
    ParticleProgram p;
    p.id = Link(kParticleVertex, kParticleFragment, "particle");
    p.viewProjection = glGetUniformLocation(p.id, "uViewProjection");
    p.texture = glGetUniformLocation(p.id, "uTexture");
    glUseProgram(p.id);
    // DrawParticles binds its texture to this unit.
    glUniform1i(p.texture, 0);
    return p;
}

// A program for draws of up to `slots` textures, from 1 to kCanvasTextureSlots, the size of the
// array of units below.
CanvasProgram MakeCanvasProgram(int slots) {
    CanvasProgram p;
    const std::string fragment = CanvasFragment(slots);
    p.id = Link(kCanvasVertex, fragment.c_str(), "canvas");
    p.screenSize = glGetUniformLocation(p.id, "uScreenSize");
    glUseProgram(p.id);
    GLint units[kCanvasTextureSlots];
    // Slot and texture unit are the same number: a quad with slot 2 samples the texture bound to
    // unit 2.
    for (int i = 0; i < slots; ++i) units[i] = i;
    // The name of an array gives the location of its first element, and one call fills the rest.
    glUniform1iv(glGetUniformLocation(p.id, "uTextures"), slots, units);
    return p;
}

}  // namespace velmora
