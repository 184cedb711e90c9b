/* Occlusion queries, which ES has only as whether any sample passed: the layer's counter has no
   bits (GL_QUERY_COUNTER_BITS is 0, which OpenGL allows), and a query's result is 1 where a
   sample passed, 0 where none did. */
#include "fixed_function.h"
#include "layer.h"

namespace fixed_function {

void APIENTRY GenQueries(GLsizei count, GLuint *queries)
{
    // A negative count is refused here, before anything reaches ES.
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    es::GenQueries(count, queries);
}

void APIENTRY DeleteQueries(GLsizei count, const GLuint *queries)
{
    if (count < 0)
        return set_error(GL_INVALID_VALUE);
    es::DeleteQueries(count, queries);
}

GLboolean APIENTRY IsQuery(GLuint query) { return es::IsQuery(query); }

void APIENTRY BeginQuery(GLenum target, GLuint query)
{
    if (target != GL_SAMPLES_PASSED)
        return set_error(GL_INVALID_ENUM);
    // Only one query may be active at a time; layer.query holds it, and 0 means none is active.
    if (!query || layer.query)
        return set_error(GL_INVALID_OPERATION);
    layer.query = query;
    // ES's any-samples target is what gives the result 1 or 0 in place of a count.
    es::BeginQuery(GL_ANY_SAMPLES_PASSED, query);
}

void APIENTRY EndQuery(GLenum target)
{
    if (target != GL_SAMPLES_PASSED)
        return set_error(GL_INVALID_ENUM);
    if (!layer.query)
        return set_error(GL_INVALID_OPERATION);
    layer.query = 0;
    es::EndQuery(GL_ANY_SAMPLES_PASSED);
}

void APIENTRY GetQueryiv(GLenum target, GLenum name, GLint *value)
{
    if (target != GL_SAMPLES_PASSED)
        return set_error(GL_INVALID_ENUM);
    // Answered from the layer's own state, without asking ES.
    if (name == GL_QUERY_COUNTER_BITS)
        *value = 0;
    else if (name == GL_CURRENT_QUERY)
        *value = (GLint)layer.query;
    else
        set_error(GL_INVALID_ENUM);
}

void APIENTRY GetQueryObjectuiv(GLuint query, GLenum name, GLuint *value)
{
    if (name != GL_QUERY_RESULT && name != GL_QUERY_RESULT_AVAILABLE)
        return set_error(GL_INVALID_ENUM);
    // The query that is still active has no result yet, so it is refused.
    if (!es::IsQuery(query) || query == layer.query)
        return set_error(GL_INVALID_OPERATION);
    es::GetQueryObjectuiv(query, name, value);
}

void APIENTRY GetQueryObjectiv(GLuint query, GLenum name, GLint *value)
{
    GLuint kept = 0;
    // The value is written only when without_error returns true. The result is 0 or 1, so the cast
    // to GLint keeps it.
    if (without_error([&] { GetQueryObjectuiv(query, name, &kept); }))
        *value = (GLint)kept;
}

} // namespace fixed_function
