// The OpenGL renderer: an offscreen EGL context, the scene pass, the custom-depth outline and the HUD.
#include "GameRenderer.h"
#include "HUDState.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Materials/MaterialInterface.h"
#include "ProceduralMeshComponent.h"
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <stb_easy_font.h>
#include <stb_image_write.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Draws a world with OpenGL 3.3 into an offscreen colour buffer, which can then be blitted to a
// window, read back or written as a PNG. One of two factory functions either makes an EGL context
// or borrows the one already current, then builds shaders, frame buffers and a unit box. Each
// frame paints the sky, the primitives, a mask of the marked ones, the outline found from that
// mask, and the HUD, in that order. Procedural mesh sections are uploaded when first drawn and
// dropped after a frame that doesn't draw them. GL calls act on the current context, so it must be
// current for every use.
DEFINE_LOG_CATEGORY_STATIC(LogRenderer, Log, All);

namespace
{
	// Column-vector 4x4 matrix, m[row][col]; uploaded transposed into GL's column-major layout.
	struct FMat4
	{
		float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
		FMat4 operator*(const FMat4& B) const
		{
			FMat4 R;
			for (int r = 0; r < 4; ++r)
			{
				for (int c = 0; c < 4; ++c)
				{
					R.m[r][c] = m[r][0] * B.m[0][c] + m[r][1] * B.m[1][c] + m[r][2] * B.m[2][c] + m[r][3] * B.m[3][c];
				}
			}
			return R;
		}
	};

	// Each column is where the transform sends one local axis, stretched by ExtraScale first; the
	// translation goes in the last column. For the unit box, which spans -1 to 1, an ExtraScale of
	// (50, 50, 50) gives a cube 100 units wide before the transform's own scale.
	FMat4 ModelMatrix(const FTransform& T, const FVector& ExtraScale = FVector(1.f, 1.f, 1.f))
	{
		FMat4 M;
		const FVector Axes[3] = {FVector(ExtraScale.X, 0, 0), FVector(0, ExtraScale.Y, 0), FVector(0, 0, ExtraScale.Z)};
		for (int c = 0; c < 3; ++c)
		{
			const FVector V = T.TransformVector(Axes[c]);
			M.m[0][c] = V.X;
			M.m[1][c] = V.Y;
			M.m[2][c] = V.Z;
		}
		const FVector L = T.GetLocation();
		M.m[0][3] = L.X;
		M.m[1][3] = L.Y;
		M.m[2][3] = L.Z;
		return M;
	}

	// The engine looks along +X with +Y right and +Z up; clip space wants x right, y up, depth along the view.
	FMat4 ViewProjection(const FMinimalViewInfo& View, float Aspect)
	{
		// The view matrix has the camera's right, up and forward vectors as rows, and each row's
		// last entry is minus its dot product with the camera position, so the camera itself maps
		// to the origin.
		const FQuat Q = View.Rotation.Quaternion();
		const FVector F = Q.GetForwardVector(), R = Q.GetRightVector(), U = Q.GetUpVector();
		FMat4 V;
		const FVector Rows[3] = {R, U, F};
		for (int r = 0; r < 3; ++r)
		{
			V.m[r][0] = Rows[r].X;
			V.m[r][1] = Rows[r].Y;
			V.m[r][2] = Rows[r].Z;
			V.m[r][3] = -(Rows[r].X * View.Location.X + Rows[r].Y * View.Location.Y + Rows[r].Z * View.Location.Z);
		}
		// The field of view is horizontal, as the engine's is.
		const float HalfFov = FMath::Clamp(View.FOV, 5.f, 170.f) * 0.5f * float(PI) / 180.f;
		// The clamp above keeps the tangent finite and above zero. With a field of view of 90 at
		// 1280x720, Sx is 1 and Sy is 1.78, so the vertical view is about 59 degrees.
		const float Sx = 1.f / std::tan(HalfFov), Sy = Sx * Aspect;
		const float Near = 5.f, Far = 200000.f;
		FMat4 P;
		P.m[0][0] = Sx;
		P.m[1][1] = Sy;
		// These two terms with w = depth (row 3) map depth 5 to -1 and depth 200000 to 1 after the
		// divide by w. Anything nearer than 5 units is clipped.
		P.m[2][2] = (Far + Near) / (Far - Near);
		P.m[2][3] = -2.f * Far * Near / (Far - Near);
		P.m[3][2] = 1.f;
		P.m[3][3] = 0.f;
		return P * V;
	}

	// Interleaved layout read by the attribute pointers in UploadMesh, which take their offsets
	// from these fields; a new field also needs an attribute there and an input in MeshVS.
	struct FVertex
	{
		float Position[3];
		float Normal[3];
		uint8 Color[4];
	};

	// Model carries scale as well as rotation, so Normal leaves here with any length and MeshFS
	// normalizes it. The three locations match the attribute numbers set up in UploadMesh.
	const char* const MeshVS = R"(#version 330 core
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec3 InNormal;
layout(location = 2) in vec4 InColor;
uniform mat4 Model;
uniform mat4 ViewProj;
out vec3 Normal;
out vec4 Color;
void main()
{
	Normal = mat3(Model) * InNormal;
	Color = InColor;
	gl_Position = ViewProj * Model * vec4(InPosition, 1.0);
}
)";

	// Mode 0: the material's colours, tops (vertex alpha 0) and sides (any other alpha: chunks write 1 of 255) apart; 1: vertex colours;
	// 2: one flat colour for the custom-depth mask.
	const char* const MeshFS = R"(#version 330 core
in vec3 Normal;
in vec4 Color;
uniform int Mode;
uniform vec3 TopColor;
uniform vec3 SideColor;
uniform vec3 LightDir;
out vec4 FragColor;
void main()
{
	if (Mode == 2) { FragColor = vec4(1.0); return; }
	vec3 Base = Mode == 1 ? Color.rgb : (Color.a * 255.0 < 0.5 ? TopColor : SideColor);
	vec3 N = normalize(Normal);
	float Lambert = max(dot(N, -LightDir), 0.0);
	FragColor = vec4(Base * (0.55 + 0.45 * Lambert), 1.0);
}
)";

	// Takes positions in pixels from the top left and flips Y, as clip space points up: at
	// 1280x720, (0, 0) becomes (-1, 1) and (640, 360) becomes (0, 0). ScreenSize is set once per
	// frame by Render.
	const char* const QuadVS = R"(#version 330 core
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InUV;
uniform vec2 ScreenSize;
out vec2 UV;
void main()
{
	UV = InUV;
	vec2 P = InPosition / ScreenSize * 2.0 - 1.0;
	gl_Position = vec4(P.x, -P.y, 0.0, 1.0);
}
)";

	// Mode 0: a flat colour; 1: a texture; 2: the sky gradient; 3: the outline where the mask has an edge.
	const char* const QuadFS = R"(#version 330 core
in vec2 UV;
uniform int Mode;
uniform vec4 Color;
uniform sampler2D Image;
out vec4 FragColor;
void main()
{
	if (Mode == 1) { FragColor = texture(Image, UV); return; }
	if (Mode == 2) { FragColor = vec4(mix(vec3(0.62, 0.78, 0.95), vec3(0.27, 0.47, 0.82), UV.y), 1.0); return; }
	if (Mode == 3)
	{
		ivec2 P = ivec2(gl_FragCoord.xy);
		if (texelFetch(Image, P, 0).r > 0.5) { discard; }
		ivec2 Size = textureSize(Image, 0);
		for (int y = -2; y <= 2; ++y)
		{
			for (int x = -2; x <= 2; ++x)
			{
				ivec2 Q = clamp(P + ivec2(x, y), ivec2(0), Size - 1);
				if (texelFetch(Image, Q, 0).r > 0.5) { FragColor = Color; return; }
			}
		}
		discard;
	}
	FragColor = Color;
}
)";

	// Reports failure through OutError and still returns the shader name, so the caller has to
	// look at OutError and not at the result.
	GLuint Compile(GLenum Type, const char* Source, FString& OutError)
	{
		const GLuint Shader = glCreateShader(Type);
		glShaderSource(Shader, 1, &Source, nullptr);
		glCompileShader(Shader);
		GLint Ok = 0;
		glGetShaderiv(Shader, GL_COMPILE_STATUS, &Ok);
		if (!Ok)
		{
			char Log[1024] = {};
			glGetShaderInfoLog(Shader, sizeof(Log), nullptr, Log);
			OutError = FString(TEXT("shader does not compile: ")) + FString(Log);
		}
		return Shader;
	}

	// A link failure is reported only when OutError is still empty, which keeps the more exact
	// compile message. The shaders are deleted right after linking; being attached, they live on
	// until the program itself is deleted.
	GLuint Link(const char* VS, const char* FS, FString& OutError)
	{
		const GLuint Program = glCreateProgram();
		const GLuint V = Compile(GL_VERTEX_SHADER, VS, OutError);
		const GLuint F = Compile(GL_FRAGMENT_SHADER, FS, OutError);
		glAttachShader(Program, V);
		glAttachShader(Program, F);
		glLinkProgram(Program);
		glDeleteShader(V);
		glDeleteShader(F);
		GLint Ok = 0;
		glGetProgramiv(Program, GL_LINK_STATUS, &Ok);
		if (!Ok && OutError.IsEmpty())
		{
			OutError = TEXT("shader program does not link");
		}
		return Program;
	}

	// Orders sections by component address, then by index, for use as a map key. The pointer is
	// compared but not dereferenced, so an entry may outlast its component until
	// DropUnusedSections removes it.
	struct FSectionKey
	{
		const UPrimitiveComponent* Component;
		int32 Section;
		bool operator<(const FSectionKey& O) const { return Component != O.Component ? Component < O.Component : Section < O.Section; }
	};

	// A section on the GPU, with what identifies the arrays it was made from: creating the section again
	// gives new arrays, so the upload is redone only then.
	struct FGpuSection
	{
		// A Vao of 0 means the section hasn't been uploaded yet.
		GLuint Vao = 0, Vbo = 0, Ibo = 0;
		GLsizei NumIndices = 0;
		const void* VertexData = nullptr;
		const void* IndexData = nullptr;
		int32 NumVertices = 0;
		int32 NumTriangleIndices = 0;
		uint64 LastUsedFrame = 0;
	};

	// Position in pixels from the top left, and texture coordinates with V growing downwards.
	struct FQuadVertex
	{
		float X, Y, U, V;
	};
}

// Holds all GL and EGL state. Width and Height have to be set before CreateResources, which sizes
// both render targets by them.
struct FGameRenderer::FImpl
{
	int32 Width = 0, Height = 0;
	EGLDisplay Display = EGL_NO_DISPLAY;
	EGLContext Context = EGL_NO_CONTEXT;
	// Drawing in a context someone else made (a window's): the resources are ours, the context isn't.
	bool bExternalContext = false;
	// Both targets have the same size, because the outline shader looks up mask texels at the
	// pixel coordinates of the scene it is drawing to.
	GLuint SceneFbo = 0, SceneColor = 0, SceneDepth = 0;
	GLuint MaskFbo = 0, MaskColor = 0, MaskDepth = 0;
	GLuint MeshProgram = 0, QuadProgram = 0;
	GLuint BoxVao = 0, BoxVbo = 0, BoxIbo = 0;
	GLuint QuadVao = 0, QuadVbo = 0;
	std::map<FSectionKey, FGpuSection> Sections;
	std::map<const UTexture2D*, GLuint> Thumbnails;
	// Counts uploads made by GetSection; the unit box isn't included.
	int64 NumUploads = 0;
	uint64 FrameNumber = 0;

	// GL objects go first, while a context is still there to delete them in; with an external
	// context, that one must be current here. Names still 0 are ignored by the glDelete calls, so
	// a CreateResources that stopped halfway is released the same way. If no context was ever
	// made, the GL part is skipped.
	~FImpl()
	{
		if (Context != EGL_NO_CONTEXT || bExternalContext)
		{
			for (auto& [Key, S] : Sections)
			{
				Free(S);
			}
			for (auto& [Texture, Name] : Thumbnails)
			{
				glDeleteTextures(1, &Name);
			}
			const GLuint Textures[] = {SceneColor, MaskColor};
			glDeleteTextures(2, Textures);
			const GLuint Buffers[] = {SceneDepth, MaskDepth};
			glDeleteRenderbuffers(2, Buffers);
			const GLuint Fbos[] = {SceneFbo, MaskFbo};
			glDeleteFramebuffers(2, Fbos);
			const GLuint Vaos[] = {BoxVao, QuadVao};
			glDeleteVertexArrays(2, Vaos);
			const GLuint Vbos[] = {BoxVbo, BoxIbo, QuadVbo};
			glDeleteBuffers(3, Vbos);
			glDeleteProgram(MeshProgram);
			glDeleteProgram(QuadProgram);
		}
		if (Context != EGL_NO_CONTEXT)
		{
			// A context that is still current is merely marked for destruction, so it is released
			// from the thread first.
			eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
			eglDestroyContext(Display, Context);
		}
		if (Display != EGL_NO_DISPLAY)
		{
			eglTerminate(Display);
		}
	}

	// Leaves the deleted names in S, so the caller has to overwrite or discard the record
	// afterwards.
	static void Free(FGpuSection& S)
	{
		glDeleteVertexArrays(1, &S.Vao);
		glDeleteBuffers(1, &S.Vbo);
		glDeleteBuffers(1, &S.Ibo);
	}

	// Each step depends on the one before, and a failure returns at once with what was made so far
	// left in the members for the destructor to release.
	bool CreateContext(FString& OutError)
	{
		// Client extensions are asked of no display; the platform entry point is the extension's, as EGL 1.5
		// is not always there.
		if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless") || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base"))
		{
			OutError = TEXT("EGL has no surfaceless platform (Mesa's libegl-mesa0 is needed)");
			return false;
		}
		Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
		EGLint Major = 0, Minor = 0;
		if (Display == EGL_NO_DISPLAY || !eglInitialize(Display, &Major, &Minor))
		{
			OutError = TEXT("EGL has no surfaceless display (Mesa's libegl-mesa0 is needed)");
			return false;
		}
		// The API bound here decides what eglCreateContext makes; without this call EGL would
		// default to OpenGL ES.
		if (!eglBindAPI(EGL_OPENGL_API))
		{
			OutError = TEXT("EGL can't bind desktop OpenGL");
			return false;
		}
		// No surface is ever made: every configuration will do, whatever windows it suits.
		const EGLint ConfigAttribs[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
		// EGL_SURFACE_TYPE is given as 0 because leaving it out makes EGL ask for window support.
		EGLConfig Config = nullptr;
		EGLint NumConfigs = 0;
		if (!eglChooseConfig(Display, ConfigAttribs, &Config, 1, &NumConfigs) || NumConfigs < 1)
		{
			OutError = TEXT("EGL offers no OpenGL configuration");
			return false;
		}
		const EGLint ContextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
			EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
		Context = eglCreateContext(Display, Config, EGL_NO_CONTEXT, ContextAttribs);
		// The context is current without a surface, so it has no default frame buffer to draw to;
		// rendering goes to the targets made by MakeTarget.
		if (Context == EGL_NO_CONTEXT || !eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context))
		{
			OutError = TEXT("EGL can't make an OpenGL 3.3 core context current");
			return false;
		}
		return true;
	}

	// Makes a colour texture and a depth-stencil buffer and attaches them to a new frame buffer,
	// which is left bound for the caller.
	static void MakeTarget(int32 W, int32 H, GLenum Format, GLuint& Fbo, GLuint& Color, GLuint& Depth)
	{
		glGenTextures(1, &Color);
		glBindTexture(GL_TEXTURE_2D, Color);
		glTexImage2D(GL_TEXTURE_2D, 0, Format, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		// The default minifying filter expects mipmaps, and without them the texture would be
		// incomplete and the outline pass couldn't read the mask.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
		glGenRenderbuffers(1, &Depth);
		glBindRenderbuffer(GL_RENDERBUFFER, Depth);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, W, H);
		glGenFramebuffers(1, &Fbo);
		glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Color, 0);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Depth);
	}

	// Success is judged by OutError after linking, so the string has to arrive empty: any text
	// already in it is taken for a failed shader.
	bool CreateResources(FString& OutError)
	{
		MeshProgram = Link(MeshVS, MeshFS, OutError);
		QuadProgram = Link(QuadVS, QuadFS, OutError);
		if (!OutError.IsEmpty())
		{
			return false;
		}
		MakeTarget(Width, Height, GL_RGBA8, SceneFbo, SceneColor, SceneDepth);
		MakeTarget(Width, Height, GL_R8, MaskFbo, MaskColor, MaskDepth);
		// The check applies to the bound frame buffer, which is the mask's, as MakeTarget made
		// that one last.
		if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
		{
			OutError = TEXT("the offscreen frame buffer is incomplete");
			return false;
		}

		// The unit box a static mesh's extents scale: six faces with their own normals.
		std::vector<FVertex> Box;
		std::vector<uint32> BoxIndices;
		for (int Axis = 0; Axis < 3; ++Axis)
		{
			for (float Sign : {-1.f, 1.f})
			{
				const uint32 Base = uint32(Box.size());
				// A and B are the two axes that span the face. For Axis 2 they are X and Y, and
				// corners 0 to 3 are (-1,-1), (1,-1), (-1,1) and (1,1). Corners aren't shared
				// between faces, so each face keeps a flat normal: 24 vertices in all.
				const int A = (Axis + 1) % 3, B = (Axis + 2) % 3;
				for (int Corner = 0; Corner < 4; ++Corner)
				{
					FVertex V{};
					V.Position[Axis] = Sign;
					V.Position[A] = (Corner & 1) ? 1.f : -1.f;
					V.Position[B] = (Corner & 2) ? 1.f : -1.f;
					V.Normal[Axis] = Sign;
					// Alpha 0 makes MeshFS take TopColor for the two Z faces, and 255 makes it
					// take SideColor for the others.
					V.Color[3] = Axis == 2 ? 0 : 255;
					Box.push_back(V);
				}
				// Two triangles per face, 36 indices in all, the count DrawPrimitives passes for a
				// static mesh. Both signs use the same winding, so half the faces wind inwards;
				// Render keeps face culling off, and turning it on would need the order swapped
				// for one sign.
				for (uint32 I : {0u, 1u, 3u, 0u, 3u, 2u})
				{
					BoxIndices.push_back(Base + I);
				}
			}
		}
		UploadMesh(Box, BoxIndices, BoxVao, BoxVbo, BoxIbo);

		glGenVertexArrays(1, &QuadVao);
		glGenBuffers(1, &QuadVbo);
		// The vertex array remembers this buffer and layout, so DrawQuad and DrawText merely
		// refill the buffer and draw.
		glBindVertexArray(QuadVao);
		glBindBuffer(GL_ARRAY_BUFFER, QuadVbo);
		glEnableVertexAttribArray(0);
		glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FQuadVertex), nullptr);
		glEnableVertexAttribArray(1);
		glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FQuadVertex), reinterpret_cast<void*>(2 * sizeof(float)));
		// The comma expression sets the message and yields false. glGetError also returns errors
		// raised earlier in the context, so an external context should arrive with none pending.
		return glGetError() == GL_NO_ERROR || (OutError = TEXT("OpenGL reported an error while creating resources"), false);
	}

	// The vertex array is bound first because it records the index buffer binding and the
	// attribute layout; drawing then needs just the Vao. It stays bound on return.
	static void UploadMesh(const std::vector<FVertex>& Vertices, const std::vector<uint32>& Indices, GLuint& Vao, GLuint& Vbo, GLuint& Ibo)
	{
		glGenVertexArrays(1, &Vao);
		glBindVertexArray(Vao);
		glGenBuffers(1, &Vbo);
		glBindBuffer(GL_ARRAY_BUFFER, Vbo);
		glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(Vertices.size() * sizeof(FVertex)), Vertices.data(), GL_STATIC_DRAW);
		glGenBuffers(1, &Ibo);
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(Indices.size() * sizeof(uint32)), Indices.data(), GL_STATIC_DRAW);
		glEnableVertexAttribArray(0);
		glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FVertex), reinterpret_cast<void*>(offsetof(FVertex, Position)));
		glEnableVertexAttribArray(1);
		glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(FVertex), reinterpret_cast<void*>(offsetof(FVertex, Normal)));
		glEnableVertexAttribArray(2);
		// GL_TRUE scales bytes from 0..255 to 0..1, which MeshFS undoes for alpha by multiplying
		// by 255.
		glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FVertex), reinterpret_cast<void*>(offsetof(FVertex, Color)));
	}

	// The GPU copy of a section, uploaded when the section's arrays are new.
	FGpuSection* GetSection(const UProceduralMeshComponent* Component, int32 Index, const FProcMeshSection& Section)
	{
		// A section seen for the first time gets an empty record with Vao 0, which fails the test
		// below and leads to an upload. Map entries don't move, so the returned pointer holds
		// until the entry is erased.
		FGpuSection& S = Sections[FSectionKey{Component, Index}];
		// Stamped before the early return, as a reused section must also survive
		// DropUnusedSections.
		S.LastUsedFrame = FrameNumber;
		// Compares addresses and counts, not contents: values changed in place within the same
		// arrays don't trigger an upload.
		if (S.Vao && S.VertexData == Section.Vertices.GetData() && S.IndexData == Section.Triangles.GetData()
			&& S.NumVertices == Section.Vertices.Num() && S.NumTriangleIndices == Section.Triangles.Num())
		{
			return &S;
		}
		if (S.Vao)
		{
			Free(S);
		}
		std::vector<FVertex> Vertices(size_t(Section.Vertices.Num()));
		for (int32 i = 0; i < Section.Vertices.Num(); ++i)
		{
			FVertex& V = Vertices[size_t(i)];
			const FVector& P = Section.Vertices[i];
			// Normals and colours may be shorter than the vertices. A missing normal points up,
			// and a missing colour is white with alpha 0, which counts as a top face when a
			// material is used.
			const FVector N = i < Section.Normals.Num() ? Section.Normals[i] : FVector(0.f, 0.f, 1.f);
			const FColor C = i < Section.VertexColors.Num() ? Section.VertexColors[i] : FColor(255, 255, 255, 0);
			V = FVertex{{P.X, P.Y, P.Z}, {N.X, N.Y, N.Z}, {C.R, C.G, C.B, C.A}};
		}
		std::vector<uint32> Indices(Section.Triangles.GetData(), Section.Triangles.GetData() + Section.Triangles.Num());
		UploadMesh(Vertices, Indices, S.Vao, S.Vbo, S.Ibo);
		S.NumIndices = GLsizei(Indices.size());
		S.VertexData = Section.Vertices.GetData();
		S.IndexData = Section.Triangles.GetData();
		S.NumVertices = Section.Vertices.Num();
		S.NumTriangleIndices = Section.Triangles.Num();
		++NumUploads;
		return &S;
	}

	// Uploads a texture on first use and keeps it, keyed by address, until the renderer is
	// destroyed. A cached name is returned without being bound, so the caller binds it.
	GLuint GetThumbnail(const UTexture2D* Texture)
	{
		auto It = Thumbnails.find(Texture);
		if (It != Thumbnails.end())
		{
			return It->second;
		}
		GLuint Name = 0;
		glGenTextures(1, &Name);
		glBindTexture(GL_TEXTURE_2D, Name);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		// Pixels are used when they hold exactly four bytes each, so 64x64 needs 16384 bytes;
		// otherwise a single magenta pixel stands in.
		const bool bHasPixels = Texture->GetSizeX() > 0 && Texture->GetPixels().Num() == Texture->GetSizeX() * Texture->GetSizeY() * 4;
		const uint8 Magenta[4] = {255, 0, 255, 255};
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bHasPixels ? Texture->GetSizeX() : 1, bHasPixels ? Texture->GetSizeY() : 1, 0, GL_RGBA,
			GL_UNSIGNED_BYTE, bHasPixels ? Texture->GetPixels().GetData() : Magenta);
		Thumbnails.emplace(Texture, Name);
		return Name;
	}

	// GL_TRUE transposes the row-major FMat4 on upload. glUniform calls act on the program in use,
	// so Program must be that one.
	void SetMat(GLuint Program, const char* Name, const FMat4& M)
	{
		glUniformMatrix4fv(glGetUniformLocation(Program, Name), 1, GL_TRUE, &M.m[0][0]);
	}

	// Every drawable primitive of the world; OnlyCustomDepth draws just those marked for the outline, flat.
	void DrawPrimitives(UWorld* World, bool bOnlyCustomDepth)
	{
		// Called twice a frame by Render, first for the scene and then for the mask. ViewProj and
		// LightDir are set once by Render and stay in the program for both passes.
		glUseProgram(MeshProgram);
		glUniform1i(glGetUniformLocation(MeshProgram, "Mode"), 0);
		const GLint ModeLoc = glGetUniformLocation(MeshProgram, "Mode");
		const GLint TopLoc = glGetUniformLocation(MeshProgram, "TopColor");
		const GLint SideLoc = glGetUniformLocation(MeshProgram, "SideColor");
		for (UActorComponent* Component : World->GetRegisteredComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!Primitive || Primitive->IsPendingKill() || (bOnlyCustomDepth && !Primitive->bRenderCustomDepth))
			{
				continue;
			}
			if (UProceduralMeshComponent* Proc = Cast<UProceduralMeshComponent>(Primitive))
			{
				SetMat(MeshProgram, "Model", ModelMatrix(Proc->GetComponentTransform()));
				for (int32 i = 0; i < Proc->GetNumSections(); ++i)
				{
					const FProcMeshSection* Section = Proc->GetProcMeshSection(i);
					if (!Section || !Section->bSectionVisible || Section->Triangles.Num() == 0)
					{
						continue;
					}
					const UMaterial* Material = Cast<UMaterial>(Proc->GetMaterial(i));
					// Mode 2 wins in the mask pass; otherwise a section with a material uses its
					// two colours, and one without falls back to vertex colours.
					glUniform1i(ModeLoc, bOnlyCustomDepth ? 2 : (Material ? 0 : 1));
					if (Material)
					{
						glUniform3f(TopLoc, Material->TopColor.R, Material->TopColor.G, Material->TopColor.B);
						glUniform3f(SideLoc, Material->SideColor.R, Material->SideColor.G, Material->SideColor.B);
					}
					// In the mask pass this finds the copy the scene pass has just uploaded or
					// stamped.
					const FGpuSection* S = GetSection(Proc, i, *Section);
					glBindVertexArray(S->Vao);
					glDrawElements(GL_TRIANGLES, S->NumIndices, GL_UNSIGNED_INT, nullptr);
				}
			}
			else if (UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Primitive))
			{
				const UStaticMesh* Asset = Mesh->GetStaticMesh();
				if (!Asset)
				{
					continue;
				}
				// A static mesh is drawn as a box: BoxExtent is the half size, as the unit box
				// reaches 1 to each side.
				SetMat(MeshProgram, "Model", ModelMatrix(Mesh->GetComponentTransform(), Asset->BoxExtent));
				glUniform1i(ModeLoc, bOnlyCustomDepth ? 2 : 0);
				glUniform3f(TopLoc, Asset->Color.R, Asset->Color.G, Asset->Color.B);
				glUniform3f(SideLoc, Asset->Color.R, Asset->Color.G, Asset->Color.B);
				glBindVertexArray(BoxVao);
				glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_INT, nullptr);
			}
		}
	}

	// Sections of components that are gone (or sections no longer drawn) leave the GPU.
	void DropUnusedSections()
	{
		// Has to run after both passes of the frame, when everything drawn carries the current
		// FrameNumber. A hidden section is therefore freed and uploaded again when shown, and a
		// frame without a world empties the cache.
		for (auto It = Sections.begin(); It != Sections.end();)
		{
			if (It->second.LastUsedFrame != FrameNumber)
			{
				Free(It->second);
				It = Sections.erase(It);
			}
			else
			{
				++It;
			}
		}
	}

	// Draws a rectangle in pixels as two triangles, with UV (0, 0) at its top left. QuadProgram
	// must be in use and ScreenSize set; for Modes 1 and 3 the texture must also be bound.
	void DrawQuad(float X, float Y, float W, float H, int Mode, const float Color[4])
	{
		const FQuadVertex Quad[6] = {{X, Y, 0, 0}, {X + W, Y, 1, 0}, {X + W, Y + H, 1, 1}, {X, Y, 0, 0}, {X + W, Y + H, 1, 1}, {X, Y + H, 0, 1}};
		glUniform1i(glGetUniformLocation(QuadProgram, "Mode"), Mode);
		glUniform4fv(glGetUniformLocation(QuadProgram, "Color"), 1, Color);
		glBindVertexArray(QuadVao);
		glBindBuffer(GL_ARRAY_BUFFER, QuadVbo);
		glBufferData(GL_ARRAY_BUFFER, sizeof(Quad), Quad, GL_STREAM_DRAW);
		glDrawArrays(GL_TRIANGLES, 0, 6);
	}

	// stb_easy_font's quads, scaled, as triangles in one colour.
	void DrawText(const FString& Text, float X, float Y, float Scale, const float Color[4])
	{
		const std::string Utf8 = TCHAR_TO_UTF8(*Text);
		// Each quad takes 64 bytes (four vertices of 16), and stb_easy_font_print stops when the
		// size it is given is used up, so this size limits how much text can appear.
		std::vector<char> Buffer(Utf8.size() * 300 + 64);
		const int NumQuads = stb_easy_font_print(0.f, 0.f, const_cast<char*>(Utf8.c_str()), nullptr, Buffer.data(), int(Buffer.size()));
		std::vector<FQuadVertex> Triangles;
		Triangles.reserve(size_t(NumQuads) * 6);
		// Each quad is four vertices of x, y, z and a packed colour.
		const float* V = reinterpret_cast<const float*>(Buffer.data());
		for (int q = 0; q < NumQuads; ++q)
		{
			// A quad is 16 floats, four per vertex, of which x and y are used. Corners 0, 1, 2 and
			// 0, 2, 3 split it into two triangles; the UVs stay 0, as Mode 0 doesn't sample.
			const float* Q = V + q * 16;
			for (int Corner : {0, 1, 2, 0, 2, 3})
			{
				Triangles.push_back({X + Q[Corner * 4] * Scale, Y + Q[Corner * 4 + 1] * Scale, 0.f, 0.f});
			}
		}
		glUniform1i(glGetUniformLocation(QuadProgram, "Mode"), 0);
		glUniform4fv(glGetUniformLocation(QuadProgram, "Color"), 1, Color);
		glBindVertexArray(QuadVao);
		glBindBuffer(GL_ARRAY_BUFFER, QuadVbo);
		glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(Triangles.size() * sizeof(FQuadVertex)), Triangles.data(), GL_STREAM_DRAW);
		glDrawArrays(GL_TRIANGLES, 0, GLsizei(Triangles.size()));
	}

	// The width in pixels at the given scale, by which DrawHUD centres text and sizes panels.
	static float TextWidth(const FString& Text, float Scale)
	{
		const std::string Utf8 = TCHAR_TO_UTF8(*Text);
		return float(stb_easy_font_width(const_cast<char*>(Utf8.c_str()))) * Scale;
	}

	// Room for two lines of 24 pixels just below the crosshair. At 1280x720 it is 768 wide at
	// (256, 384). DrawHUD takes its text height from here, so the rectangle reported to callers
	// and the drawn text move together.
	FPixelRect FocusTextRect() const
	{
		const int32 W = Width * 3 / 5;
		return FPixelRect{(Width - W) / 2, Height / 2 + 24, W, 48};
	}

	// Relies on the state Render has set up: QuadProgram in use, ScreenSize set, depth test off
	// and blending on, the last for the translucent panels.
	void DrawHUD(APlayerController* Controller)
	{
		const FHUDState State = FHUDState::Gather(Controller);
		const float White[4] = {1.f, 1.f, 1.f, 1.f};
		const float Dark[4] = {0.f, 0.f, 0.f, 0.45f};
		const float Cx = float(Width / 2), Cy = float(Height / 2);
		DrawQuad(Cx - 8.f, Cy - 1.f, 16.f, 2.f, 0, White);
		DrawQuad(Cx - 1.f, Cy - 8.f, 2.f, 16.f, 0, White);

		const FPixelRect Rect = FocusTextRect();
		const float Scale = 2.f;
		if (State.bHasFocus)
		{
			DrawText(State.FocusName, Cx - TextWidth(State.FocusName, Scale) * 0.5f, float(Rect.Y), Scale, White);
			if (!State.FocusHint.IsEmpty())
			{
				DrawText(State.FocusHint, Cx - TextWidth(State.FocusHint, Scale) * 0.5f, float(Rect.Y + 24), Scale, White);
			}
		}

		// Hand 1 at the bottom left, hand 2 at the bottom right: the items' pictures, then the volume.
		const float Thumb = 56.f, Gap = 8.f, Margin = 16.f;
		for (int32 h = 0; h < State.Hands.Num(); ++h)
		{
			const FHUDHand& Hand = State.Hands[h];
			// An empty hand still gets a panel one picture wide.
			const int32 Count = FMath::Max(Hand.Thumbnails.Num(), 1);
			char Volume[32];
			std::snprintf(Volume, sizeof(Volume), "%.2f/1.0", double(Hand.Volume));
			// Wide enough for the pictures or the volume text, whichever needs more: three
			// pictures take 3 * 64 + 8 = 200 pixels. The height is 56 + 16 + 22 = 94, so at a
			// window height of 720 the panel starts at 610.
			const float PanelW = FMath::Max(Count * (Thumb + Gap) + Gap, TextWidth(FString(Volume), 2.f) + 2.f * Gap);
			const float PanelH = Thumb + 2.f * Gap + 22.f;
			const float X = h == 0 ? Margin : float(Width) - Margin - PanelW;
			const float Y = float(Height) - Margin - PanelH;
			DrawQuad(X, Y, PanelW, PanelH, 0, Dark);
			for (int32 i = 0; i < Hand.Thumbnails.Num(); ++i)
			{
				const float Tx = X + Gap + float(i) * (Thumb + Gap);
				if (Hand.Thumbnails[i])
				{
					glActiveTexture(GL_TEXTURE0);
					glBindTexture(GL_TEXTURE_2D, GetThumbnail(Hand.Thumbnails[i]));
					glUniform1i(glGetUniformLocation(QuadProgram, "Image"), 0);
					DrawQuad(Tx, Y + Gap, Thumb, Thumb, 1, White);
				}
				else
				{
					const float Grey[4] = {0.6f, 0.6f, 0.6f, 1.f};
					DrawQuad(Tx, Y + Gap, Thumb, Thumb, 0, Grey);
				}
			}
			DrawText(FString(Volume), X + Gap, Y + Gap + Thumb + 6.f, 2.f, White);
		}
	}

	// Draws one frame into SceneFbo, which is still bound on return. HUDController may be null for
	// no HUD, and World may be null, which leaves just the sky and any HUD.
	void Render(UWorld* World, const FMinimalViewInfo& View, APlayerController* HUDController)
	{
		++FrameNumber;
		const FMat4 ViewProj = ViewProjection(View, float(Width) / float(Height));
		glViewport(0, 0, Width, Height);

		// The sky: a gradient behind everything.
		glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo);
		// Set anew each frame, as the previous one ended with the depth test off and, in a
		// borrowed context, other code may have changed the rest.
		glDisable(GL_DEPTH_TEST);
		glDisable(GL_BLEND);
		glDisable(GL_CULL_FACE);
		glClearColor(0.f, 0.f, 0.f, 1.f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
		glUseProgram(QuadProgram);
		glUniform2f(glGetUniformLocation(QuadProgram, "ScreenSize"), float(Width), float(Height));
		const float None[4] = {0.f, 0.f, 0.f, 0.f};
		// With the depth test off nothing is written to the depth buffer either, so all geometry
		// drawn later covers the sky.
		DrawQuad(0.f, 0.f, float(Width), float(Height), 2, None);

		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_LESS);
		glUseProgram(MeshProgram);
		SetMat(MeshProgram, "ViewProj", ViewProj);
		// The light points mostly down. Its length is about 0.997, so it is normalized; a face
		// pointing straight up gets a brightness of about 0.96, and one pointing down keeps the
		// ambient 0.55.
		const float Lx = 0.35f, Ly = 0.25f, Lz = -0.9f, Ll = std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
		glUniform3f(glGetUniformLocation(MeshProgram, "LightDir"), Lx / Ll, Ly / Ll, Lz / Ll);
		if (World)
		{
			DrawPrimitives(World, false);
		}

		// Custom depth: the marked primitives, unoccluded, into a mask; its edge becomes the outline.
		glBindFramebuffer(GL_FRAMEBUFFER, MaskFbo);
		// Red 0 means outside, and the marked primitives write 1. The mask has a depth buffer of
		// its own, so objects in front in the scene don't hide a marked one.
		glClearColor(0.f, 0.f, 0.f, 0.f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		if (World)
		{
			DrawPrimitives(World, true);
		}
		DropUnusedSections();

		glBindFramebuffer(GL_FRAMEBUFFER, SceneFbo);
		glDisable(GL_DEPTH_TEST);
		glEnable(GL_BLEND);
		glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
		glUseProgram(QuadProgram);
		glActiveTexture(GL_TEXTURE0);
		// The mask can be sampled now because SceneFbo is bound; reading a texture while drawing
		// into it is undefined in OpenGL.
		glBindTexture(GL_TEXTURE_2D, MaskColor);
		glUniform1i(glGetUniformLocation(QuadProgram, "Image"), 0);
		const float Outline[4] = {1.f, 0.75f, 0.1f, 1.f};
		// Mode 3 discards pixels inside the mask and colours those outside with a mask texel at
		// most two pixels away in x and y, giving an outline two pixels thick around the object
		// without covering it.
		DrawQuad(0.f, 0.f, float(Width), float(Height), 3, Outline);

		if (HUDController)
		{
			DrawHUD(HUDController);
		}
		glDisable(GL_BLEND);
		// Waits until the GPU is done, so the frame is complete when Render returns.
		glFinish();
	}
};

FGameRenderer::FGameRenderer(std::unique_ptr<FImpl> InImpl) : Impl(std::move(InImpl)) {}
FGameRenderer::~FGameRenderer() = default;

// CreateResources runs only once CreateContext has made a context current. On failure the result
// is null, OutError says why, and Impl's destructor frees what was made. Sizes below 1 become 1.
std::unique_ptr<FGameRenderer> FGameRenderer::CreateOffscreen(int32 Width, int32 Height, FString& OutError)
{
	auto Impl = std::make_unique<FImpl>();
	Impl->Width = FMath::Max(Width, 1);
	Impl->Height = FMath::Max(Height, 1);
	if (!Impl->CreateContext(OutError) || !Impl->CreateResources(OutError))
	{
		return nullptr;
	}
	UE_LOG(LogRenderer, Display, TEXT("Offscreen OpenGL %s (%s), %dx%d"), *FString(reinterpret_cast<const char*>(glGetString(GL_VERSION))),
		*FString(reinterpret_cast<const char*>(glGetString(GL_RENDERER))), Impl->Width, Impl->Height);
	return std::unique_ptr<FGameRenderer>(new FGameRenderer(std::move(Impl)));
}

// The caller's context must be current now, in later calls and when the renderer is destroyed.
// Context and Display stay unset, so the destructor deletes the GL objects but leaves the context
// alone.
std::unique_ptr<FGameRenderer> FGameRenderer::CreateForCurrentContext(int32 Width, int32 Height, FString& OutError)
{
	auto Impl = std::make_unique<FImpl>();
	Impl->Width = FMath::Max(Width, 1);
	Impl->Height = FMath::Max(Height, 1);
	Impl->bExternalContext = true;
	if (!Impl->CreateResources(OutError))
	{
		return nullptr;
	}
	UE_LOG(LogRenderer, Display, TEXT("Window OpenGL %s (%s), %dx%d"), *FString(reinterpret_cast<const char*>(glGetString(GL_VERSION))),
		*FString(reinterpret_cast<const char*>(glGetString(GL_RENDERER))), Impl->Width, Impl->Height);
	return std::unique_ptr<FGameRenderer>(new FGameRenderer(std::move(Impl)));
}

// Copies the last rendered frame to the window's frame buffer, stretched to fill it whatever its
// proportions, and leaves frame buffer 0 bound. Swapping the window's buffers is up to the caller.
void FGameRenderer::PresentToWindow(int32 WindowWidth, int32 WindowHeight) const
{
	glBindFramebuffer(GL_READ_FRAMEBUFFER, Impl->SceneFbo);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glBlitFramebuffer(0, 0, Impl->Width, Impl->Height, 0, 0, WindowWidth, WindowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Renders from the first player's cached camera view, or from a default view when there is no
// controller or camera manager. The HUD is drawn whenever there is a controller.
void FGameRenderer::RenderWorld(UWorld* World)
{
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	FMinimalViewInfo View;
	if (Controller && Controller->PlayerCameraManager)
	{
		View = Controller->PlayerCameraManager->GetCameraCachePOV();
	}
	Impl->Render(World, View, Controller);
}

// The view comes from the caller; the first player controller is used just for the HUD, which is
// left out when there is none.
void FGameRenderer::RenderWorld(UWorld* World, const FMinimalViewInfo& View, bool bDrawHUD)
{
	Impl->Render(World, View, bDrawHUD && World ? World->GetFirstPlayerController() : nullptr);
}

int32 FGameRenderer::GetWidth() const { return Impl->Width; }
int32 FGameRenderer::GetHeight() const { return Impl->Height; }
FPixelRect FGameRenderer::GetFocusTextRect() const { return Impl->FocusTextRect(); }
int32 FGameRenderer::GetNumCachedSections() const { return int32(Impl->Sections.size()); }
int64 FGameRenderer::GetNumSectionUploads() const { return Impl->NumUploads; }

// Gives four bytes per pixel, top row first, from the last rendered frame, and leaves SceneFbo
// bound.
void FGameRenderer::ReadPixels(TArray<uint8>& OutRGBA) const
{
	const int32 W = Impl->Width, H = Impl->Height;
	std::vector<uint8> Raw(size_t(W) * size_t(H) * 4);
	glBindFramebuffer(GL_FRAMEBUFFER, Impl->SceneFbo);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, Raw.data());
	// OpenGL's rows start at the bottom.
	OutRGBA.SetNum(W * H * 4);
	// Output row 0 comes from the last GL row: with a height of 720, y = 0 reads row 719.
	for (int32 y = 0; y < H; ++y)
	{
		const uint8* Src = Raw.data() + size_t(H - 1 - y) * size_t(W) * 4;
		std::copy(Src, Src + size_t(W) * 4, OutRGBA.GetData() + size_t(y) * size_t(W) * 4);
	}
}

bool FGameRenderer::WritePNG(const FString& Path, FString& OutError) const
{
	TArray<uint8> Pixels;
	ReadPixels(Pixels);
	const std::filesystem::path File(std::string(TCHAR_TO_UTF8(*Path)));
	std::error_code Error;
	if (File.has_parent_path())
	{
		// Passing Error keeps this from throwing. Its value isn't looked at, since a folder that
		// couldn't be made shows up as a failed write below.
		std::filesystem::create_directories(File.parent_path(), Error);
	}
	if (!stbi_write_png(File.c_str(), Impl->Width, Impl->Height, 4, Pixels.GetData(), Impl->Width * 4))
	{
		OutError = FString(TEXT("can't write ")) + Path;
		return false;
	}
	return true;
}
